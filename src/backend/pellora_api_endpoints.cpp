// The backend's operations. How a request is signed and sent is in pellora_api.cpp.

#include <initializer_list>
#include <utility>

#include "backend/login_record.h"
#include "backend/pellora_api.h"
#include "backend/secret_mask.h"
#include "backend/user_manager.h"

namespace game {
namespace {

using engine::Fill;
using enum engine::HttpMethod;

template <class T>
ApiParameters Each(const char* name, const std::vector<T>& values) {
  ApiParameters parameters;
  for (const T& value : values) parameters.push_back({name, value});
  return parameters;
}

ApiParameters Join(const ApiParameter& first, std::initializer_list<ApiParameters> lists) {
  ApiParameters parameters{first};
  for (const ApiParameters& list : lists) parameters.insert(parameters.end(), list.begin(), list.end());
  return parameters;
}

PendingReply FetchPage(std::string uri, int count, int page) {
  return PelloraApi::SendRequest(std::move(uri), GET, {{"page", page}, {"count", count}});
}

PendingReply OnSuccess(PendingReply pending, void (*then)(const ApiReply&)) {
  ApiReply response = co_await pending;
  if (!ApiResponse::IsError(response)) then(response);
  co_return response;
}

template <class Record>
Record Expect(const ApiReply& response) {
  if (std::optional<Record> record = ApiResponse::Data<Record>(response)) return *record;
  throw engine::DataError(Fill("The answer to '{0}' is not a user record.", response.request.uri));
}

/// A record that cannot sign requests would stand in the way of every later login.
void CheckCanSign(const Self& self) {
  if (self.token.empty() || self.macKey.empty()) throw engine::DataError("The login has no token or no signing key.");
}

void AdoptLogin(const ApiReply& response) {
  CheckCanSign(Expect<Self>(response));
  LoginRecord::Write(response.body);
  PelloraApi::InitializeTokenAndMacKey(response.body);
}

/// A social account that is new joins this device's account; one that is known brings its own.
void AdoptBinding(const ApiReply& response) {
  Self self = Expect<Self>(response);
  if (!self.isNew) return AdoptLogin(response);
  self.token = PelloraApi::TOKEN();
  self.macKey = PelloraApi::MAC_KEY();
  CheckCanSign(self);
  LoginRecord::Write(JsonTool::ObjectToJson(self));
}

void AdoptProfile(const ApiReply& response) {
  Self self = UserManager::RequireSelfInfo();
  self.PatchUser(Expect<User>(response));
  LoginRecord::Write(JsonTool::ObjectToJson(self));
}

}  // namespace

PendingReply PelloraApi::DeviceLogin() {
  return OnSuccess(SendRequest("tokens/device", POST, {}, /*useBasicAuth=*/true), AdoptLogin);
}

PendingReply PelloraApi::BindFacebook(int64_t uid, const std::string& accessToken) {
  return OnSuccess(SendRequest(Fill("users/{0}/bind_facebook", uid), POST, {{"fb_token", accessToken}}), AdoptBinding);
}

PendingReply PelloraApi::BindApple(int64_t uid, const std::string& appleToken) {
  return OnSuccess(SendRequest(Fill("users/{0}/bind_apple", uid), POST, {{"apple_token", appleToken}}), AdoptBinding);
}

PendingReply PelloraApi::UpdateUserInfo(int64_t uid, ApiParameters parameters) {
  return OnSuccess(SendRequest(Fill("/users/{0}", uid), PATCH, std::move(parameters)), AdoptProfile);
}

PendingReply PelloraApi::Logout(const std::string& token) {
  SecretMask::Add(token);
  return SendRequest(ApiRequest{.uri = "/tokens/" + engine::PercentEncode(token), .method = DELETE});
}

PendingReply PelloraApi::RegisterPush(const std::string& regId) {
  return SendRequest("/common/push", POST, {{"reg_id", regId}});
}

PendingReply PelloraApi::DeletePushToken() { return SendRequest("/common/push", DELETE); }

void PelloraApi::SchedulePush(const std::string& pushContent, int64_t pushAt) {
  SendRequest("/corvane/designer/schedule_push", POST, {{"push_content", pushContent}, {"push_at", pushAt}});
}

PendingReply PelloraApi::UploadArchive(const std::string& archive, const std::string& archiveType) {
  return SendRequest("/corvane/archives", POST, {{"archive_type", archiveType}, {"archive_string", archive}});
}

PendingReply PelloraApi::FetchArchive(int64_t uid, const std::string& archiveType) {
  return SendRequest(Fill("/corvane/archives/{0}", uid), GET, {{"archive_type", archiveType}});
}

PendingReply PelloraApi::UploadProps(const std::string& propsJson) { return SendPostJsonRequest("/props", propsJson); }

PendingReply PelloraApi::FetchProps() { return SendRequest("/props"); }

PendingReply PelloraApi::FetchProps(const Ids& uids) { return SendRequest("/props/list", GET, Each("uids[]", uids)); }

PendingReply PelloraApi::FetchAttackUser(int64_t attackedUid) {
  ApiParameters parameters;
  if (attackedUid > 0) parameters.push_back({"attacked_uid", attackedUid});
  return SendRequest("/corvane/designer/attack/get_target", GET, parameters);
}

PendingReply PelloraApi::UploadAttackResult(int64_t attackedUid, const std::string& attackedAreaId,
                                            int attackedResult) {
  return SendRequest(
      "/corvane/designer/attack/upload_result", POST,
      {{"attacked_uid", attackedUid}, {"attacked_result", attackedResult}, {"attacked_area_id", attackedAreaId}});
}

PendingReply PelloraApi::UploadClean(const std::string& attackedAreaId) {
  return SendRequest("/corvane/designer/attack/clear_area", POST, {{"attacked_area_id", attackedAreaId}});
}

PendingReply PelloraApi::FetchStealUser() { return SendRequest("/corvane/designer/steal/get_target"); }

PendingReply PelloraApi::UploadSteal(int64_t stolenUid, int64_t stolenCoin) {
  return SendRequest("/corvane/designer/steal/upload_result", POST,
                     {{"stolen_uid", stolenUid}, {"stolen_coin", stolenCoin}});
}

PendingReply PelloraApi::NewInvitations(int64_t fromUid) {
  return SendRequest("/corvane/designer/invitations", POST, {{"from_uid", fromUid}});
}

PendingReply PelloraApi::ReceiveInvitations(int rewardSuccessCount) {
  return SendRequest("/corvane/designer/invitations/receive", POST, {{"reward_success_count", rewardSuccessCount}});
}

PendingReply PelloraApi::GetInvitationStatus() { return SendRequest("/corvane/designer/invitations"); }

PendingReply PelloraApi::SendFriendRequest(int64_t friendUid, const std::string& channel) {
  return SendRequest("/friendship/requests", POST, {{"friend_uid", friendUid}, {"channel", channel}});
}

PendingReply PelloraApi::DeleteFriend(int64_t friendUid) {
  return SendRequest(Fill("/friendship/{0}", friendUid), DELETE);
}

PendingReply PelloraApi::AcceptNewFriend(int64_t recordId) {
  return SendRequest(Fill("/friendship/requests/{0}", recordId), PATCH);
}

PendingReply PelloraApi::DeleteNewFriend(int64_t recordId) {
  return SendRequest(Fill("/friendship/new_friends/{0}", recordId), DELETE);
}

PendingReply PelloraApi::GetFriends(int count, int page) { return FetchPage("/friendship", count, page); }

PendingReply PelloraApi::GetFriendsHash() { return SendRequest("/friendship/hash"); }

PendingReply PelloraApi::GetNewFriends(int count, int page) {
  return FetchPage("/friendship/new_friends", count, page);
}

PendingReply PelloraApi::FetchNews(int count, int page) { return FetchPage("/corvane/designer/events", count, page); }

PendingReply PelloraApi::HandleNews(const Ids& ids) {
  return SendRequest("/corvane/designer/events/dealt", POST, Each("event_ids[]", ids));
}

PendingReply PelloraApi::PostComment(const std::string& stage, int64_t stageId, const std::string& commentContent) {
  return SendRequest("/corvane/designer/comments", POST,
                     {{"stage", stage}, {"stage_id", stageId}, {"comment_content", commentContent}});
}

PendingReply PelloraApi::FetchComments(const std::string& stage, int64_t stageId, int count) {
  return SendRequest("/corvane/designer/comments", GET, {{"stage", stage}, {"stage_id", stageId}, {"count", count}});
}

PendingReply PelloraApi::FetchGivings(const std::string& giveType) {
  return SendRequest("/corvane/designer/givings", GET, {{"give_type", giveType}});
}

PendingReply PelloraApi::Give(const std::string& giveType, const Ids& toUids, const std::vector<int64_t>& giveCounts) {
  return SendRequest("/corvane/designer/givings/give", POST,
                     Join({"give_type", giveType}, {Each("to_uids[]", toUids), Each("give_counts[]", giveCounts)}));
}

PendingReply PelloraApi::Receive(const std::string& giveType, const Ids& fromUids) {
  return SendRequest("/corvane/designer/givings/receive", POST,
                     Join({"give_type", giveType}, {Each("from_uids[]", fromUids)}));
}

PendingReply PelloraApi::FetchGivingCards() { return SendRequest("/corvane/designer/cards/givings"); }

PendingReply PelloraApi::ObtainGivingCards(int64_t fromUid, const std::string& cardId) {
  return SendRequest("/corvane/designer/cards/givings/receive", POST,
                     {{"from_uid", fromUid}, {"give_cards[]", cardId}});
}

PendingReply PelloraApi::GiveCards(int64_t toUid, const std::vector<std::string>& cardIds,
                                   const std::vector<std::string>& cardNames) {
  return SendRequest("/corvane/designer/cards/givings/give", POST,
                     Join({"to_uid", toUid}, {Each("give_cards[]", cardIds), Each("give_card_names[]", cardNames)}));
}

}  // namespace game
