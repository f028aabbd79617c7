/*
 * Gives access to the host's Java runtime and passes its messages on to nodes by name.
 */
#include "engine/native/java_runtime.h"

#include "engine/base/host.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

JavaRuntime& Java() {
  JavaRuntime* java = CurrentHost().java;
  if (java == nullptr) throw JavaError("There is no Java on this platform.");
  return *java;
}

void DeliverNativeMessages() {
  // A host without Java is an ordinary case here, whereas `Java()` would throw.
  if (CurrentHost().java == nullptr) return;
  for (const NativeMessage& message : Java().TakeMessages()) {
    Guarded([&message] {
      Node* receiver = FindNode(message.receiver);
      // A missing node and a refused message are logged alike.
      if (receiver == nullptr || !receiver->Send(message.method, message.argument)) {
        LogError("Nothing named '{}' takes the native message '{}'.", message.receiver, message.method);
      }
    });
  }
}

}  // namespace engine
