#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace ebrin {

class BindContext;
struct DataNode;

namespace detail {

/// Names T, even where T is only declared.
template <class T>
const char* SignatureWithClass() {
    return __PRETTY_FUNCTION__;
}

void BindLink(AnyRef& link, const char* signature, const DataNode& node, BindContext& context);
void FindLink(AnyRef& link, const char* signature);

}  // namespace detail

/// A scene field like a Ref, whose component class is looked up by name and so need only be declared. With it a layer
/// can keep a handle for the layers above it.
template <class T>
class Link : public Ref<T> {
public:
    using Ref<T>::Ref;

    /// Leads it to the first active component of the class, or to none.
    void FindFirst() { detail::FindLink(*this, detail::SignatureWithClass<T>()); }

    void Bind(const DataNode& node, BindContext& context) {
        detail::BindLink(*this, detail::SignatureWithClass<T>(), node, context);
    }
};

template <class T>
class OptionalLink : public Link<T> {
public:
    using Link<T>::Link;
};

}  // namespace ebrin
