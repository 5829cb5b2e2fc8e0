#include "platform/net/soap_xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "platform/base/escape.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view kWsdlNamespace = "http://schemas.xmlsoap.org/wsdl/";
constexpr std::string_view kWsdlSoapNamespace = "http://schemas.xmlsoap.org/wsdl/soap/";
constexpr size_t kLongestFaultText = 300;

std::string_view LocalName(pugi::xml_node element) {
  const std::string_view name = element.name();
  return Contains(name, ":") ? After(name, ":") : name;
}

std::string_view NamespaceOf(pugi::xml_node element) {
  const std::string_view name = element.name();
  const std::string declaration = Contains(name, ":") ? fmt::format("xmlns:{}", Before(name, ":")) : "xmlns";
  for (; element; element = element.parent()) {
    if (const pugi::xml_attribute found = element.attribute(declaration.c_str())) return found.value();
  }
  return "";
}

bool Is(pugi::xml_node node, std::string_view xml_namespace, std::string_view local_name) {
  return node.type() == pugi::node_element && LocalName(node) == local_name &&
         NamespaceOf(node) == xml_namespace;
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view xml_namespace, std::string_view local_name) {
  return parent.find_child([&](pugi::xml_node node) { return Is(node, xml_namespace, local_name); });
}

// Services differ on whether these inherit their parent's namespace, and nothing hangs on it.
pugi::xml_node UnqualifiedChild(pugi::xml_node parent, std::string_view local_name) {
  return parent.find_child([&](pugi::xml_node node) { return LocalName(node) == local_name; });
}

pugi::xml_node NamedWsdlChild(pugi::xml_node parent, std::string_view kind, std::string_view name) {
  return parent.find_child([&](pugi::xml_node node) {
    return node.attribute("name").value() == name && Is(node, kWsdlNamespace, kind);
  });
}

// A comment or a CDATA section cuts an element's text into several nodes.
std::string TextOf(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node piece : element) text += piece.value();
  return ValidUtf8(Trim(text));
}

// Empty when the text is not well-formed. Entities of a DTD are never expanded.
pugi::xml_document Parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) document.reset();
  return document;
}

// XML has no way to write most control characters.
std::string EscapeXml(std::string_view text) {
  std::string valid = ValidUtf8(text);
  std::erase_if(valid, [](unsigned char c) { return c < ' ' && c != '\t' && c != '\n' && c != '\r'; });
  return EscapeHtml(valid);
}

std::string DescribeFault(pugi::xml_node fault, const SoapCall& call) {
  std::string text = fmt::format("{} ({})", TextOf(UnqualifiedChild(fault, "faultstring")),
                                 TextOf(UnqualifiedChild(fault, "faultcode")));
  for (const SoapArgument& argument : call.arguments) {
    if (!argument.secret) continue;
    text = ReplaceAll(ReplaceAll(text, EscapeXml(argument.value), "***"), argument.value, "***");
  }
  return fmt::format("The service refused {}: {}", call.operation, FirstChars(text, kLongestFaultText));
}

}  // namespace

std::string WriteSoapRequest(const SoapCall& call) {
  std::string arguments;
  for (const SoapArgument& argument : call.arguments) {
    arguments += fmt::format("<{0}>{1}</{0}>", argument.name, EscapeXml(argument.value));
  }
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><soap:Envelope xmlns:soap="{0}"><soap:Body>)"
                     R"(<ns:{1} xmlns:ns="{2}">{3}</ns:{1}></soap:Body></soap:Envelope>)",
                     kEnvelopeNamespace, call.operation, EscapeXml(call.xml_namespace), arguments);
}

std::string ReadSoapAnswer(std::string_view xml, const SoapCall& call) {
  const pugi::xml_document document = Parse(xml);
  const pugi::xml_node body =
      Child(Child(document, kEnvelopeNamespace, "Envelope"), kEnvelopeNamespace, "Body");
  if (!body) throw ESoapError(fmt::format("The answer to {} is no SOAP message", call.operation));
  if (const pugi::xml_node fault = Child(body, kEnvelopeNamespace, "Fault")) {
    throw ESoapFault(DescribeFault(fault, call));
  }
  const pugi::xml_node response = Child(body, call.xml_namespace, fmt::format("{}Response", call.operation));
  if (!response) throw ESoapError(fmt::format("The answer to {} is not that operation's", call.operation));
  return TextOf(UnqualifiedChild(response, "return"));
}

ServiceDescription ReadServiceDescription(std::string_view xml, std::string_view service,
                                          std::string_view port) {
  const pugi::xml_document document = Parse(xml);
  const pugi::xml_node definitions = Child(document, kWsdlNamespace, "definitions");
  if (!definitions) throw ESoapError("The service description is no WSDL document");

  ServiceDescription description;
  const pugi::xml_node found = NamedWsdlChild(NamedWsdlChild(definitions, "service", service), "port", port);
  description.address = Trim(Child(found, kWsdlSoapNamespace, "address").attribute("location").value());
  for (const pugi::xml_node node : definitions) {
    if (Is(node, kWsdlNamespace, "import")) description.imports.push_back(node.attribute("location").value());
  }
  return description;
}

}  // namespace korvel
