/*
 * Reads XML through pugixml: parse() fills and checks a shared document, root() hands out its top
 * element, and the nodes found below that share ownership of the document. A node stores pugixml's
 * raw internal pointer, and each read wraps it in a pugi::xml_node again, so callers of the header
 * need no pugixml include.
 */
#include "platform/xml.hpp"

#include <pugixml.hpp>

namespace platform {

namespace {
// pugixml takes names as C strings.
std::string z(std::string_view s) { return std::string(s); }
}  // namespace

std::string XmlNode::name() const { return pugi::xml_node(node_).name(); }

std::string XmlNode::text() const { return pugi::xml_node(node_).text().get(); }

std::string XmlNode::attr(std::string_view name) const {
  return pugi::xml_node(node_).attribute(z(name).c_str()).value();
}

bool XmlNode::hasAttr(std::string_view name) const {
  return static_cast<bool>(pugi::xml_node(node_).attribute(z(name).c_str()));
}

XmlNode XmlNode::child(std::string_view name) const {
  pugi::xml_node found = pugi::xml_node(node_).child(z(name).c_str());
  // A miss holds no document pointer, so keeping it does not keep the document in memory.
  if (!found) return {};
  return XmlNode(doc_, found.internal_object());
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c : pugi::xml_node(node_).children()) {
    // pugixml counts text and CDATA as children too.
    if (c.type() != pugi::node_element) continue;
    if (!name.empty() && name != c.name()) continue;
    out.push_back(XmlNode(doc_, c.internal_object()));
  }
  return out;
}

XmlDocument XmlDocument::parse(std::string_view text) {
  auto doc = std::make_shared<pugi::xml_document>();
  XmlDocument out;
  // pugixml expands no entities declared in a document type, so that text
  // from a server cannot reach files or grow without bound.
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    out.error_ = std::string(r.description()) + " at byte " + std::to_string(r.offset);
    return out;
  }
  int elements = 0;
  for (pugi::xml_node c : doc->children())
    if (c.type() == pugi::node_element) ++elements;
  // pugixml accepts several top elements, so "<a/><b/>" gets this far and is turned down with a
  // count of 2.
  if (elements != 1) {
    out.error_ = elements == 0 ? "no element" : "more than one top element";
    return out;
  }
  // Set after both checks, so a failed parse leaves it null and root() empty.
  out.doc_ = std::move(doc);
  return out;
}

XmlNode XmlDocument::root() const {
  if (!doc_) return {};
  return XmlNode(doc_, doc_->document_element().internal_object());
}

}  // namespace platform
