/*
 * Checks the XML reader on one well-formed sample and on a set of broken inputs. Parsing yields a
 * document that reports success or an error text, and its nodes are then walked by element name
 * and attribute. A lookup that finds nothing gives an empty node that can itself be queried, so
 * chains of lookups need no checks in between.
 */
#include "platform/xml.hpp"

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

// The sample mixes what a reader can trip over: a declaration, a comment, an escaped ampersand,
// CDATA, an empty element, loose text and non-Latin text.
const char* kLevels = R"(<?xml version="1.0" encoding="UTF-8"?>
<levels version="3">
  <!-- the shipped ones -->
  <level id="1" name="Cellar &amp; stairs"><file>Tessor_1.so</file></level>
  <level id="2"><file><![CDATA[Tessor_2.so]]></file><empty/></level>
  text between
  <note lang="ar">مرحبا</note>
</levels>)";

TEST(XmlTest, ReadsElementsAttributesAndText) {
  XmlDocument doc = XmlDocument::parse(kLevels);
  ASSERT_TRUE(doc.ok()) << doc.error();
  XmlNode root = doc.root();
  EXPECT_EQ(root.name(), "levels");
  EXPECT_EQ(root.attr("version"), "3");

  std::vector<XmlNode> levels = root.children("level");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].attr("name"), "Cellar & stairs");
  EXPECT_EQ(levels[0].child("file").text(), "Tessor_1.so");
  EXPECT_EQ(levels[1].child("file").text(), "Tessor_2.so") << "CDATA reads as text";
  // The three are the two level elements and the note.
  EXPECT_EQ(root.children().size(), 3u) << "elements only: no comments or text";
  EXPECT_EQ(root.child("note").text(), "مرحبا");
  EXPECT_EQ(root.child("note").attr("lang"), "ar");

  // The document type is accepted, so parsing succeeds, but the reference stays as literal text
  // and the file it names does not appear in the result.
  XmlDocument typed = XmlDocument::parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>");
  ASSERT_TRUE(typed.ok()) << typed.error();
  EXPECT_EQ(typed.root().text(), "&e;") << "entities of a document type are never expanded";
}

TEST(XmlTest, MissingNamesReadAsEmpty) {
  XmlDocument doc = XmlDocument::parse(kLevels);
  XmlNode root = doc.root();
  XmlNode missing = root.child("nothing");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.name(), "");
  EXPECT_EQ(missing.text(), "");
  EXPECT_EQ(missing.attr("id"), "");
  EXPECT_TRUE(missing.children().empty());
  EXPECT_EQ(root.child("nothing").child("deeper").attr("id"), "") << "chains through missing elements";

  XmlNode level = root.child("level");
  EXPECT_EQ(level.attr("missing"), "");
  // attr() returns the same empty text for an absent attribute as for an empty one; hasAttr() is
  // how a caller tells them apart.
  EXPECT_FALSE(level.hasAttr("missing"));
  EXPECT_TRUE(level.hasAttr("id"));
  EXPECT_EQ(root.children("level")[1].child("empty").text(), "") << "an element without text";
  EXPECT_TRUE(root.children("nothing").empty());
}

TEST(XmlTest, NodesOutliveTheirDocument) {
  XmlNode file;
  {
    XmlDocument doc = XmlDocument::parse(kLevels);
    // The document goes out of scope right after this, so the node has to keep the parsed tree
    // alive by itself.
    file = doc.root().child("level").child("file");
  }
  EXPECT_EQ(file.text(), "Tessor_1.so");
}

TEST(XmlTest, MalformedTextIsAFailureTheCallerSees) {
  // Besides broken markup, the list holds inputs without a root element and one with two roots;
  // each must fail as a whole and give no partial tree.
  for (const char* text : {"", "   ", "<a><b></a>", "<a attr=unquoted/>", "not xml at all",
                           "<?xml version=\"1.0\"?>", "<a></a><b></b>"}) {
    SCOPED_TRACE(text);
    XmlDocument doc = XmlDocument::parse(text);
    EXPECT_FALSE(doc.ok());
    EXPECT_FALSE(doc.error().empty());
    EXPECT_FALSE(doc.root());
    // Even after a failed parse the root can be chained through, so a caller that skips ok() reads
    // empty text.
    EXPECT_EQ(doc.root().child("x").attr("y"), "");
  }
}

}  // namespace
