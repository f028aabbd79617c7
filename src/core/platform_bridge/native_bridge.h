#pragma once

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/native/java_runtime.h"

namespace game {

/// A channel to one Java class, and to the object that it keeps in a static field. Handles are looked up once.
class NativeBridge {
 public:
  /// `fieldName` may be empty if only static methods are called.
  NativeBridge(std::string className, std::string fieldName);

  engine::JavaObject GetActivityObject();
  engine::JavaObject GetBridgeClass();
  engine::JavaObject GetBridgeObject();

  /// Returns at once; the object's method runs later, on the interface thread.
  void CallNative(const std::string& methodName, engine::JavaArguments args = {});
  /// The same without a log line.
  void Post(std::string methodName, engine::JavaArguments args);

  /// Calls the object's method here and now.
  template <class T>
  T CallNative(const std::string& methodName, const engine::JavaArguments& args = {}) {
    engine::LogInfo("CallNative Method {}", methodName);
    return engine::JavaCast<T>(engine::Java().Call(GetBridgeObject(), methodName, args));
  }

  /// Calls a static method here and now.
  template <class T = void>
  T CallStatic(const std::string& methodName, const engine::JavaArguments& args = {}) {
    engine::LogInfo("CallNative Static Method {}", methodName);
    const engine::JavaValue result = engine::Java().CallStatic(GetBridgeClass(), methodName, args);
    if constexpr (!std::is_void_v<T>) return engine::JavaCast<T>(result);
  }

 private:
  std::optional<engine::JavaObject> _activityObject;
  std::optional<engine::JavaObject> _bridgeObject;
  std::optional<engine::JavaObject> _bridgeClass;
  std::string _className;
  std::string _fieldName;
};

}  // namespace game
