/*
 * Fetches the Java handles on first use, keeps them for later calls, and hands method calls over
 * to the activity's thread.
 */
#include "core/platform_bridge/native_bridge.h"

#include <stdexcept>
#include <utility>

namespace game {

using engine::Java;
using engine::JavaObject;

NativeBridge::NativeBridge(std::string className, std::string fieldName)
    : _className(std::move(className)), _fieldName(std::move(fieldName)) {}

JavaObject NativeBridge::GetActivityObject() {
  if (!_activityObject) _activityObject = Java().CurrentActivity();
  return *_activityObject;
}

JavaObject NativeBridge::GetBridgeClass() {
  if (!_bridgeClass) _bridgeClass = Java().FindClass(_className);
  return *_bridgeClass;
}

JavaObject NativeBridge::GetBridgeObject() {
  // Checked ahead of any lookup, so a bridge made for static methods alone fails with a clear
  // exception here.
  if (_fieldName.empty()) throw std::invalid_argument("fieldName must not null");
  if (!_bridgeObject) _bridgeObject = engine::JavaCast<JavaObject>(Java().StaticField(GetBridgeClass(), _fieldName));
  return *_bridgeObject;
}

void NativeBridge::CallNative(const std::string& methodName, engine::JavaArguments args) {
  engine::LogInfo("CallNative Method {} in UI Thread", methodName);
  Post(methodName, std::move(args));
}

void NativeBridge::Post(std::string methodName, engine::JavaArguments args) {
  // Both handles are looked up now, on the calling thread, so a failed lookup throws to the
  // caller. The function owns its object handle, name and arguments and holds no pointer to the
  // bridge, which may therefore be gone when it runs.
  Java().Post(GetActivityObject(), [object = GetBridgeObject(), method = std::move(methodName), args = std::move(args)](
                                       engine::JavaRuntime& java) { java.Call(object, method, args); });
}

}  // namespace game
