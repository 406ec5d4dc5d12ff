// The update check's and the promotions' XML: any text either fails to parse
// or gives a document every read of which answers, as the game reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/value.hpp"
#include "platform/xml.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::XmlDocument doc = platform::XmlDocument::parse(text);
  if (!doc.ok()) return 0;
  platform::XmlNode root = doc.root();
  (void)platform::textToNumber(root.child("tessorv7").attr("id"));
  (void)platform::textToNumber(root.child("tessorv8").attr("id"));
  (void)root.child("DisplayFullPromo").attr("id");
  // Every element, attribute and text, without recursion.
  std::vector<platform::XmlNode> open{root};
  while (!open.empty()) {
    platform::XmlNode node = open.back();
    open.pop_back();
    (void)node.name();
    (void)node.text();
    (void)node.attr("id");
    for (const platform::XmlNode& child : node.children()) open.push_back(child);
  }
  return 0;
}
