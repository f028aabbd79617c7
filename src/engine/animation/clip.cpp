/*
 * Reads clips from data and works out the values of their curves. ClipReader goes through the map,
 * checks each time and remembers the latest one, which serves as the length if none is written. It
 * keeps keys and events sorted by time, and Curve::At depends on that order for its search. The
 * codec lets an asset field hold either a whole clip or the name of one.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct EasedValue {
  static void Describe(Fields<EasedValue>& fields) { fields("to", &EasedValue::to)("ease", &EasedValue::ease); }

  Vec3 to;
  Ease ease;
};

// The innermost ease wins. A key's own comes before its track's, then the clip's, and InOutSine
// applies if none is written.
Ease EaseOf(const Data& map, Ease inherited) {
  const Data* ease = map.Find("ease");
  return ease != nullptr ? ReadAs<Ease>(*ease) : inherited;
}

template <class T>
void InsertByTime(std::vector<T>& list, T item) {
  // An item goes after those with the same time, so events of one moment stay in the order in
  // which they were written.
  const auto place = std::ranges::upper_bound(list, item.time, {}, &T::time);
  list.insert(place, std::move(item));
}

/// Reads one clip, keeping track of the latest time that it mentions.
class ClipReader {
 public:
  Clip Read(const Data& data) {
    // The length is taken before the loop, since TimeOf checks times against it and it may stand
    // anywhere in the map.
    if (const Data* length = data.Find("length")) length_ = ReadAs<double>(*length);
    for (const Data& entry : data.AsMap()) {
      if (entry.key == "loop") {
        ReadValue(entry, clip_.loop);
      } else if (entry.key == "tracks") {
        for (const Data& track : entry.AsMap()) ReadTrack(track, EaseOf(data, Ease::InOutSine));
      } else if (entry.key == "events") {
        for (const Data& event : entry.AsMap()) ReadEvents(event);
      } else if (entry.key != "length" && entry.key != "ease") {
        entry.Fail("a clip has length, loop, ease, tracks and events");
      }
    }
    // If no length is written, keys and events at 0, 0.4 and 1.2 make a clip of 1.2 seconds.
    clip_.length = length_.value_or(latest_);
    if (clip_.loop && clip_.length < kStepSeconds) data.Fail("a clip that loops has to last at least one step");
    // The clip is moved out, so a reader is good for one clip only.
    return std::move(clip_);
  }

 private:
  double TimeOf(const Data& entry) {
    const auto time = ReadAs<double>(entry.KeyAsData());
    // Without a written length the time is compared with itself, so only a negative one fails.
    if (time < 0 || time > length_.value_or(time)) entry.Fail("this time lies outside the clip");
    latest_ = std::max(latest_, time);
    return time;
  }

  void ReadTrack(const Data& data, Ease clipEase) {
    const Ease ease = EaseOf(data, clipEase);
    Clip::Track& track = clip_.tracks.emplace_back();
    track.path = data.key;
    for (const Data& entry : data.AsMap()) {
      if (entry.key == "position") {
        track.position = ReadCurve(entry, ease);
      } else if (entry.key == "rotation") {
        track.rotation = ReadCurve(entry, ease);
      } else if (entry.key == "scale") {
        track.scale = ReadCurve(entry, ease);
      } else if (entry.key == "active") {
        for (const Data& key : entry.AsMap()) track.active[TimeOf(key)] = ReadAs<bool>(key);
      } else if (entry.key != "ease") {
        entry.Fail("a track has position, rotation, scale, active and ease");
      }
    }
  }

  Clip::Curve ReadCurve(const Data& data, Ease ease) {
    Clip::Curve curve;
    for (const Data& key : data.AsMap()) {
      // A key is either a bare vector or a map with `to` and `ease`. The inherited ease is put in
      // first and stays unless the map names another.
      EasedValue value{.to = {}, .ease = ease};
      key.kind == Data::Kind::Map ? ReadValue(key, value) : ReadValue(key, value.to);
      InsertByTime(curve.keys, {TimeOf(key), value.to, value.ease});
    }
    return curve;
  }

  void ReadEvents(const Data& data) {
    const double time = TimeOf(data);
    // One time can hold a single event name or a list of them; a single one is wrapped in a list
    // so that the loop serves both.
    for (const Data& name : data.kind == Data::Kind::List ? data.items : std::vector{data}) {
      InsertByTime(clip_.events, {time, name.AsText()});
    }
  }

  Clip clip_;
  std::optional<double> length_;
  double latest_ = 0;
};

}  // namespace

// Before the first key and after the last, the curve holds the value of that key. In between, the
// ease of the key ahead shapes the way: from 0 at 1 second to 10 at 3 seconds, a time of 1.5 gives
// a fraction of 0.25, which Progress then bends.
Vec3 Clip::Curve::At(double time, Vec3 withoutKeys) const {
  if (keys.empty()) return withoutKeys;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // The next key is strictly later than `time` and the last one is not, so the divisor is above
  // zero even if two keys share a time.
  const auto fraction = static_cast<float>((time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * Progress(next->ease, fraction);
}

Clip Clip::Read(const Data& data) { return ClipReader().Read(data); }

void Codec<Asset<Clip>>::Read(const Data& data, Asset<Clip>& clip, const Reading&) {
  // A map or a null is read as a clip of its own, made anew for this field. Anything else is taken
  // as the name of an asset.
  if (data.kind == Data::Kind::Map || data.kind == Data::Kind::Null) {
    clip = std::make_shared<Clip>(Clip::Read(data));
    return;
  }
  // The name is looked up before Get, so that a wrong one is reported at its place in the data.
  if (!Slot<Assets>().Exists<Clip>(data.AsText())) data.Fail(Fill("there is no Clip '{0}'", data.text));
  clip = Slot<Assets>().Get<Clip>(data.text);
}

}  // namespace engine
