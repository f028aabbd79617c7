#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Names a Java object or class for as long as the program runs.
enum class JavaObject : uint32_t {};

/// Null, Boolean, Integer, Long, String or any other object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// Something went wrong on the Java side.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A call from native code to a method that a component lists in its `Describe`.
struct NativeMessage {
  /// The name of the component's node.
  std::string receiver;
  std::string method;
  std::string argument;
};

/// The host's way into native Java code and back. Whatever fails throws `JavaError`.
class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;

  virtual JavaObject CurrentActivity() = 0;
  virtual JavaObject FindClass(std::string_view name) = 0;
  virtual JavaValue StaticField(JavaObject type, std::string_view name) = 0;
  virtual JavaObject NewObject(JavaObject type, const JavaArguments& arguments) = 0;
  virtual JavaValue Call(JavaObject object, std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue CallStatic(JavaObject type, std::string_view method, const JavaArguments& arguments) = 0;

  /// Runs a task on the activity's interface thread, after this has returned and after the tasks posted before it.
  /// The task must not touch the scene or any slot, and nobody hears of its failure.
  virtual void Post(JavaObject activity, std::function<void(JavaRuntime&)> task) = 0;
  /// What native code has sent since the last step, oldest first.
  virtual std::vector<NativeMessage> TakeMessages() = 0;
};

/// The running `App`'s runtime; throws where the host has none.
JavaRuntime& Java();

/// A result as the type that the caller expects. Null reads as that type's empty value.
template <class T>
T JavaCast(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  if (std::is_same_v<T, JavaObject> || !std::holds_alternative<std::monostate>(value)) {
    throw JavaError("Java answered with another type than was expected.");
  }
  return T{};
}

/// Hands the host's waiting messages to their nodes.
void DeliverNativeMessages();

}  // namespace engine
