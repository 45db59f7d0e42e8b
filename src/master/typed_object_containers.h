/*
 * Wraps the untyped object containers in templates that fix the asset type once, so callers get
 * typed shared pointers without naming the type at each load. The templates add no state and
 * inherit the base constructors; the aliases pair a single container and a list container with
 * each kind.
 */
#pragma once
// Asset references of one kind each. The kinds are engine assets that the game never loads
// through these references, so they are only named here.

#include "master/object_containers.h"

namespace Kiln::Entities::Containers {

namespace AssetKinds {
// Declarations are enough for a template argument and for shared_ptr; code that looks inside an
// asset needs its full definition.
struct LayoutResource;
struct Material;
struct Texture2D;
struct AudioClip;
struct Sprite;
struct DataAsset;
}  // namespace AssetKinds

template <class X>
class TypedObjectContainer : public ObjectContainer {
public:
    using ObjectContainer::ObjectContainer;
    std::shared_ptr<X> Asset() const { return Load<X>(); }
};

template <class X>
class TypedObjectContainers : public ObjectContainers {
public:
    using ObjectContainers::ObjectContainers;
    // Unlike Asset, this is not const, so a list cannot be loaded through a const reference.
    std::vector<std::shared_ptr<X>> Assets() { return Load<X>(); }
};

using LayoutResourceContainer = TypedObjectContainer<AssetKinds::LayoutResource>;
using LayoutResourceContainers = TypedObjectContainers<AssetKinds::LayoutResource>;
using MaterialContainer = TypedObjectContainer<AssetKinds::Material>;
using MaterialContainers = TypedObjectContainers<AssetKinds::Material>;
using Texture2DContainer = TypedObjectContainer<AssetKinds::Texture2D>;
using Texture2DContainers = TypedObjectContainers<AssetKinds::Texture2D>;
using AudioClipContainer = TypedObjectContainer<AssetKinds::AudioClip>;
using AudioClipContainers = TypedObjectContainers<AssetKinds::AudioClip>;
using SpriteContainer = TypedObjectContainer<AssetKinds::Sprite>;
using SpriteContainers = TypedObjectContainers<AssetKinds::Sprite>;
using DataAssetContainer = TypedObjectContainer<AssetKinds::DataAsset>;
using DataAssetContainers = TypedObjectContainers<AssetKinds::DataAsset>;

}  // namespace Kiln::Entities::Containers
