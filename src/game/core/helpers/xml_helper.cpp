/*
 * Moves texts to and from files, enciphered on request, and does the document work for the class's
 * templates. SerializeObject fills a document and hands it to Print; DeserializeObject has Parse
 * check the root element before it reads a field. Encrypt and Decrypt mirror each other and share
 * the static key, so a text has to be read back under the key it was written with.
 */
#include "game/core/helpers/xml_helper.h"

#include <sstream>

#include "game/core/helpers/ciphers.h"
#include "game/core/helpers/file_helper.h"

namespace game {

std::string XmlHelper::UTF8ByteArrayToString(ByteView characters) {
    return std::string(AsText(characters));
}

Bytes XmlHelper::StringToUTF8ByteArray(std::string_view pXmlString) {
    return {pXmlString.begin(), pXmlString.end()};
}

void XmlHelper::CreateTextFile(const std::string& fileName, std::string_view strFileData, bool isEncryption) {
    const std::string text = isEncryption ? Encrypt(strFileData) : std::string(strFileData);
    FileHelper::WriteAllBytesToPath(fileName, AsBytes(text));
}

std::string XmlHelper::LoadTextFile(const std::string& fileName, bool isEncryption) {
    const std::string text = FileHelper::ReadText(fileName);
    return isEncryption ? Decrypt(text) : text;
}

std::string XmlHelper::Encrypt(std::string_view toE) {
    return ciphers::ToBase64(ciphers::Aes256Ecb(ciphers::Direction::Encipher, AsBytes(toE), key));
}

std::string XmlHelper::Decrypt(std::string_view toD) {
    return UTF8ByteArrayToString(
        ciphers::Aes256Ecb(ciphers::Direction::Decipher, ciphers::FromBase64(toD), key));
}

std::string XmlHelper::Print(pugi::xml_document& document) {
    // The root element is already in the document, so the declaration has to be prepended to come
    // first.
    pugi::xml_node declaration = document.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_write_bom, pugi::encoding_utf8);
    return text.str();
}

pugi::xml_document XmlHelper::Parse(std::string_view text, std::string_view rootName) {
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps white space that is an element's whole content, so a text field
    // of a single blank survives the round trip.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw ConversionError(fmt::format("the text is not XML: {}", result.description()));
    if (document.document_element().name() != rootName) {
        throw ConversionError(fmt::format("the XML does not hold a {}", rootName));
    }
    return document;
}

}  // namespace game
