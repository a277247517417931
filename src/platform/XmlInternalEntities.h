#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The general entities a document declares in its internal DTD subset
// (<!DOCTYPE r [<!ENTITY aacute "&#225;">]>), and the decoding of text and attribute values
// the parser left with their references unresolved.
//
// Only internal entities are known: one declared SYSTEM or PUBLIC is never read, nor is a
// parameter entity, and a reference to either stays as written. A replacement text is taken
// as text (markup in it is not parsed). Expansion is bounded, so that a document of nested
// entities ("billion laughs") or of many references to one large entity fails quickly
// with XmlError instead of exhausting memory.
class XmlInternalEntities {
public:
    // Most bytes one entity may expand to, and all references of a document together.
    static constexpr std::size_t maxEntityBytes = std::size_t(64) * 1024;
    static constexpr std::size_t maxDocumentBytes = std::size_t(8) * 1024 * 1024;

    // The declarations in the text of a DOCTYPE (what lies between "<!DOCTYPE" and its ">").
    static XmlInternalEntities fromDoctype(std::string_view doctype);

    // The value with the five predefined entities, character references and the declared
    // entities resolved; other references stay as written. A character reference is written
    // as UTF-8 the way the parser writes one (a surrogate in its three-byte form), so that the
    // same checks apply to it. Raises XmlError (without a position) past a bound or on an
    // entity that refers to itself.
    std::string decode(std::string_view raw);

private:
    void declare(std::string_view declaration);
    const std::string& expansion(const std::string& name);
    void decodeInto(std::string& out, std::string_view raw, std::size_t limit);

    std::unordered_map<std::string, std::string> m_declared; // name -> replacement text
    std::unordered_map<std::string, std::string> m_expanded;
    std::unordered_set<std::string> m_expanding;
    std::size_t m_produced = 0;
};
