/*
 * Turns parsed YAML into node trees. BuildNode makes each node, either empty or as a copy of a
 * prefab, and Apply lays the entries of the file on it, going back into BuildNode for children and
 * into itself for overrides. Components are only queued on the way; ReadFields fills them in a
 * second pass, so it must follow the last BuildNode, while the parsed data is still alive. Both
 * loaders build below the workshop, and LoadScene moves the result into the running scene.
 */
#include "engine/scene/prefab.h"

#include <algorithm>

namespace engine {
namespace {

/// Builds the nodes of one file. Fields are read last, when every node that they can refer to is there.
class TreeBuilder {
 public:
  Node& BuildNode(const Data& data, Node& parent) {
    const Data* prefab = data.Find("prefab");
    // A copied prefab comes with its own nodes, components and values, so Apply only lays this
    // entry's changes over them.
    Node& node = prefab != nullptr ? Instantiate(*ReadPrefab(*prefab), &parent) : CreateNode("", &parent);
    Apply(data, node);
    return node;
  }

  /// Paths that start with '/' are taken from `top`.
  void ReadFields(Node& top) const {
    for (const auto& [component, data] : components_) {
      const Node& from = component->GetNode();
      // With the path "/Door/Handle" the search for "Door/Handle" starts at `top`; with "Handle"
      // it starts at the component's own node. The result is null if there is no such node or
      // nothing on it fits.
      const auto findObject = [&](const Data& path, bool (*fits)(Object&)) -> Object* {
        const std::string& text = path.AsText();
        Node* node = text.starts_with('/') ? top.Find(text.substr(1)) : from.Find(text);
        // The node itself is tried before its components, so a field that accepts nodes gets the
        // node.
        if (node == nullptr || fits(*node)) return node;
        const auto found = std::ranges::find_if(node->Components(), [fits](const auto& each) { return fits(*each); });
        return found != node->Components().end() ? found->get() : nullptr;
      };
      component->Type().fields->Read(*data, component->Record(), {.findObject = findObject});
    }
  }

 private:
  static Asset<Prefab> ReadPrefab(const Data& address) {
    auto prefab = ReadAs<Asset<Prefab>>(address);
    if (!prefab) address.Fail("expected the address of a prefab");
    return prefab;
  }

  void Apply(const Data& data, Node& node) {
    for (const Data& entry : data.AsMap()) {
      // Node properties are tried before component types, so their names are taken: a component
      // registered as "tag" could not be reached from a file.
      if (entry.key == "prefab" || SetProperty(entry, node)) continue;
      if (entry.key == "children") {
        for (const Data& child : entry.AsList()) BuildNode(child, node);
      } else if (entry.key == "override") {
        for (const Data& change : entry.AsMap()) Override(change, node);
      } else {
        // The pointer leads into the caller's parsed data, which must therefore outlive
        // ReadFields.
        components_.emplace_back(&FindOrAddComponent(entry, node), &entry);
      }
    }
  }

  // The key of a change is a path below the copied node, and its value takes the same entries as a
  // node does, nested overrides included.
  void Override(const Data& change, const Node& node) {
    Node* target = node.Find(change.key);
    if (target == nullptr) change.Fail("the prefab has no such node");
    // Apply skips the key "prefab", so without this check the entry would be ignored in silence.
    if (const Data* prefab = change.Find("prefab")) prefab->Fail("an override cannot exchange a node; add a child");
    Apply(change, *target);
  }

  static bool SetProperty(const Data& entry, Node& node) {
    if (entry.key == "name") {
      ReadValue(entry, node.name);
    } else if (entry.key == "tag") {
      ReadValue(entry, node.tag);
    } else if (entry.key == "layer") {
      ReadValue(entry, node.layer);
    } else if (entry.key == "active") {
      node.SetActive(ReadAs<bool>(entry));
    } else if (entry.key == "position") {
      node.SetLocalPosition(ReadAs<Vec3>(entry));
    } else if (entry.key == "rotation") {
      node.SetLocalEuler(ReadAs<Vec3>(entry));
    } else if (entry.key == "scale") {
      node.SetLocalScale(ReadAs<Vec3>(entry));
    } else {
      return false;
    }
    return true;
  }

  static Component& FindOrAddComponent(const Data& entry, Node& node) {
    const ComponentType* type = Slot<ComponentTypes>().Find(entry.key);
    if (type == nullptr) entry.Fail("neither a property of a node nor a registered component");
    // A copy of a prefab may have the component already; the entry then changes that one. For the
    // same reason a file cannot give a node two components of one type.
    for (const auto& component : node.Components()) {
      if (&component->Type() == type) return *component;
    }
    return node.Add(*type);
  }

  std::vector<std::pair<Component*, const Data*>> components_;
};

}  // namespace

Prefab Prefab::Load(const AssetFile& file) {
  const Data data = file.Yaml();
  TreeBuilder builder;
  Node& root = builder.BuildNode(data, Slot<Scene>().Workshop());
  // The data is asked, not the node: a root that is itself a copy of another prefab would
  // otherwise keep that prefab's name.
  if (data.Find("name") == nullptr) root.name = file.address;
  builder.ReadFields(root);
  return {&root};
}

SceneFile SceneFile::Load(const AssetFile& file) {
  const Data data = file.Yaml();
  TreeBuilder builder;
  // The holder gives the top nodes a common parent, so a path such as "/Door" finds the top node
  // "Door".
  Node& holder = CreateNode(file.address, &Slot<Scene>().Workshop());
  for (const Data& node : data.AsList()) builder.BuildNode(node, holder);
  builder.ReadFields(holder);
  return {&holder};
}

void LoadScene(std::string_view address) {
  auto& assets = Slot<Assets>();
  Node& holder = *assets.Get<SceneFile>(address)->holder;
  assets.Release(address);  // Its nodes are about to be taken.
  Slot<Scene>().Adopt(holder);
  // Adopt has emptied the holder by now. Destroyed any earlier, it would take the whole scene with
  // it.
  DestroyNow(holder);
}

}  // namespace engine
