#pragma once

#include <string>
#include <string_view>

namespace ebrin::Url {

/// A well-formed http or https address.
bool IsWeb(const std::string& url);

/// An https address, or an http one on this machine's loopback: nobody on the network can read or change what it
/// carries.
bool IsSecure(const std::string& url);

/// Percent-encodes a path segment, or a value of a query or a form.
std::string Escape(std::string_view text);

}  // namespace ebrin::Url
