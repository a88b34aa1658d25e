// The address under which a page asks itself for a viewer's image.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vizire {

using UrlParameters = std::vector<std::pair<std::string, std::string>>;

// The page's own address with `added` in place of the viewer's request parameters. A visitor can give the script
// name and the query string through the request, so the script name is taken only where it is a path on this site
// (else the address is relative to the page), and every parameter is decoded and encoded again: the address cannot
// lead to another site, and needs only the markup escaping of an attribute.
std::string pageAddress(std::string_view scriptName, std::string_view query, const UrlParameters& added);

// A query's parameters, decoded.
UrlParameters parametersOf(std::string_view query);

}  // namespace vizire
