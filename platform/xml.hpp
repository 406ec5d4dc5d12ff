// Reading XML documents (server answers, feeds) through pugixml.
//
// Reading never throws: a missing element is an empty node, and every read of
// an empty node (its text, its attributes, its children) gives "" or nothing,
// so that chains like doc.root().child("level").attr("id") need no checks.
// Malformed text is a parse failure that ok() and error() report.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

class XmlNode {
 public:
  XmlNode() = default;

  // False for the empty node that a missing element reads as.
  bool exists() const { return node_ != nullptr; }
  explicit operator bool() const { return exists(); }

  std::string name() const;
  // The element's text: its first text or CDATA child; "" when none.
  std::string text() const;
  // The value of an attribute; "" when the attribute is missing.
  std::string attr(std::string_view name) const;
  bool hasAttr(std::string_view name) const;

  // The first child element with that name; an empty node when there is none.
  XmlNode child(std::string_view name) const;
  // The child elements with that name in document order (all of them when name is "").
  std::vector<XmlNode> children(std::string_view name = {}) const;

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<const pugi::xml_document> doc, pugi::xml_node_struct* node)
      : doc_(std::move(doc)), node_(node) {}

  // Nodes keep their document alive.
  std::shared_ptr<const pugi::xml_document> doc_;
  pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
 public:
  // Parses UTF-8 text. Text that is not well-formed XML, or that has no
  // element or more than one at the top, gives a document whose ok() is
  // false. The parser is lenient in small ways: an unknown entity reference
  // stays as written, and text outside the top element is ignored.
  static XmlDocument parse(std::string_view text);

  bool ok() const { return error_.empty(); }
  // Why parsing failed, with the byte offset; "" when ok.
  const std::string& error() const { return error_; }
  // The top element; an empty node when parsing failed.
  XmlNode root() const;

 private:
  std::shared_ptr<const pugi::xml_document> doc_;
  std::string error_;
};

}  // namespace platform
