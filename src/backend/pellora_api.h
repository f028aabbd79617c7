#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/api_client.h"

namespace game {

/// The client of the publisher's backend. A request that is sent always yields a response, which `ApiResponse` judges.
/// One that cannot be sent, for want of a setting or a login, fails its task.
class PelloraApi {
 public:
  using Ids = std::vector<int64_t>;
  using Method = engine::HttpMethod;

  // The application's own credentials. Each throws, naming the setting, if that is not set.
  static engine::HttpLogin BASIC_AUTH_DEBUG();
  static engine::HttpLogin BASIC_AUTH_PRODUCTION();
  static engine::HttpLogin BASIC_AUTH();

  // The logged-in device's credentials, as far as they have been read from the login record.
  static const std::string& TOKEN();
  static const std::string& MAC_KEY();
  /// Throws `engine::DataError`, and changes nothing, unless the JSON holds both.
  static void InitializeTokenAndMacKey(const std::string& deviceInfo);
  /// Forgets the login and the device identifier.
  static void Reset();

  // Requests
  static std::string CreateBaseUrl();
  /// Signed as the application if `useBasicAuth`, otherwise as the logged-in device.
  static ApiClient CreateClient(bool useBasicAuth = false);
  static ApiRequest CreateRequest(std::string uri, Method method = Method::GET, ApiParameters parameters = {});
  /// A text that is neither an object nor a list is sent as a JSON string.
  static ApiRequest CreatePostJsonRequest(std::string uri, const std::string& jsonString);
  static PendingReply SendRequest(std::string uri, Method method = Method::GET, ApiParameters parameters = {},
                                  bool useBasicAuth = false);
  static PendingReply SendRequest(ApiRequest request, bool useBasicAuth = false);
  static PendingReply SendPostJsonRequest(std::string uri, const std::string& jsonString);

  // The account. The first four update the login record, and fail if a success brings no usable one.
  static PendingReply DeviceLogin();
  static PendingReply BindFacebook(int64_t uid, const std::string& accessToken);
  static PendingReply BindApple(int64_t uid, const std::string& appleToken);
  static PendingReply UpdateUserInfo(int64_t uid, ApiParameters parameters);
  static PendingReply Logout(const std::string& token);

  // Push notifications
  static PendingReply RegisterPush(const std::string& regId);
  static PendingReply DeletePushToken();
  static void SchedulePush(const std::string& pushContent, int64_t pushAt);

  // Cloud saves and props
  static PendingReply UploadArchive(const std::string& archive, const std::string& archiveType = "all");
  static PendingReply FetchArchive(int64_t uid, const std::string& archiveType = "all");
  static PendingReply UploadProps(const std::string& propsJson);
  static PendingReply FetchProps();
  static PendingReply FetchProps(const Ids& uids);

  // Attacks and thefts
  static PendingReply FetchAttackUser(int64_t attackedUid = 0);
  static PendingReply UploadAttackResult(int64_t attackedUid, const std::string& attackedAreaId, int attackedResult);
  static PendingReply UploadClean(const std::string& attackedAreaId);
  static PendingReply FetchStealUser();
  static PendingReply UploadSteal(int64_t stolenUid, int64_t stolenCoin);

  // Invitations and friends
  static PendingReply NewInvitations(int64_t fromUid);
  static PendingReply ReceiveInvitations(int rewardSuccessCount);
  static PendingReply GetInvitationStatus();
  static PendingReply SendFriendRequest(int64_t friendUid, const std::string& channel);
  static PendingReply DeleteFriend(int64_t friendUid);
  static PendingReply AcceptNewFriend(int64_t recordId);
  static PendingReply DeleteNewFriend(int64_t recordId);
  static PendingReply GetFriends(int count, int page = 1);
  static PendingReply GetFriendsHash();
  static PendingReply GetNewFriends(int count, int page = 1);

  // News and comments
  static PendingReply FetchNews(int count, int page = 1);
  static PendingReply HandleNews(const Ids& ids);
  static PendingReply PostComment(const std::string& stage, int64_t stageId, const std::string& commentContent);
  static PendingReply FetchComments(const std::string& stage, int64_t stageId, int count = 100);

  // Gifts and cards
  static PendingReply FetchGivings(const std::string& giveType);
  static PendingReply Give(const std::string& giveType, const Ids& toUids, const std::vector<int64_t>& giveCounts);
  static PendingReply Receive(const std::string& giveType, const Ids& fromUids);
  static PendingReply FetchGivingCards();
  static PendingReply ObtainGivingCards(int64_t fromUid, const std::string& cardId);
  static PendingReply GiveCards(int64_t toUid, const std::vector<std::string>& cardIds,
                                const std::vector<std::string>& cardNames);
};

}  // namespace game
