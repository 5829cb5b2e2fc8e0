/*
 * Turns the raw text of a request into decoded parameters and a choice of coding, and assembles
 * responses with their header lines. The response makers build on one another: the HTML and error
 * ones start from UncachedResponse, and the 405 one adds its header to an error. ParametersOf
 * passes the query and a posted form through FieldsOf separately, then joins them. Nothing here
 * keeps state between calls.
 */
#include "platform/server/http_message.h"

#include <fmt/core.h>

#include "platform/base/escape.h"

namespace korvel {
namespace {

// Counts query and form fields together: 100 pass, 101 do not.
constexpr size_t kMostParameters = 100;
constexpr size_t kLargestForm = 16 * 1024;

constexpr struct {
  int status;
  std::string_view text;
} kStatusTexts[] = {
    {200, "OK"},
    {206, "Partial Content"},
    {304, "Not Modified"},
    {400, "Bad Request"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {409, "Conflict"},
    {410, "Gone"},
    {413, "Content Too Large"},
    {416, "Range Not Satisfiable"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {503, "Service Unavailable"},
};

// Plus signs go first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c". UTF-8 is
// checked last, since percent-decoding can yield any bytes.
std::string DecodeText(std::string_view text) { return ValidUtf8(PercentDecode(ReplaceAll(text, "+", " "))); }

}  // namespace

Coding HttpRequest::AcceptedCoding() const {
  const size_t at = accept_encoding.find("gzip");
  if (at == std::string::npos) return Coding::kIdentity;
  // For "gzip;q=0.0, br" the weight is "0.0", all zeros and dots, which refuses gzip; "0.5" has a
  // 5 and accepts it.
  const std::string_view weight =
      Trim(After(Before(std::string_view(accept_encoding).substr(at), ","), "q="));
  return weight.empty() || weight.find_first_not_of("0.") != weight.npos ? Coding::kGzip : Coding::kIdentity;
}

void HttpResponse::AddHeader(std::string_view name, std::string_view value) {
  headers.append(name).append(": ");
  for (const char c : value) {
    if (c != '\r' && c != '\n') headers += c;
  }
  headers += "\r\n";
}

std::string_view StatusText(int status) {
  for (const auto& known : kStatusTexts) {
    if (known.status == status) return known.text;
  }
  // An unlisted status still works, without a phrase: ErrorResponse(418) has the body "418 " and a
  // line break.
  return "";
}

HttpResponse UncachedResponse(int status, std::string_view content_type, SharedBytes body) {
  HttpResponse response{.status = status, .body = std::move(body)};
  response.headers.reserve(128);
  response.AddHeader("Content-Type", content_type);
  response.AddHeader("Cache-Control", "no-store");
  return response;
}

HttpResponse HtmlResponse(int status, std::string html) {
  HttpResponse response = UncachedResponse(status, "text/html; charset=utf-8", std::move(html));
  // The address holds the payment token, while the bank wants to see whose site the payer comes from.
  response.AddHeader("Referrer-Policy", "origin");
  return response;
}

HttpResponse ErrorResponse(int status) {
  return UncachedResponse(status, "text/plain", fmt::format("{} {}\n", status, StatusText(status)));
}

HttpResponse MethodNotAllowed(std::string_view allowed) {
  HttpResponse response = ErrorResponse(405);
  response.AddHeader("Allow", allowed);
  return response;
}

TUniStrings FieldsOf(std::string_view fields) {
  TUniStrings decoded;
  // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of its name or value.
  for (const std::string_view field : Split(fields, '&')) {
    if (!field.empty()) decoded.Add(DecodeText(Before(field, "=")), DecodeText(After(field, "=")));
  }
  return decoded;
}

std::optional<TUniStrings> ParametersOf(const HttpRequest& request) {
  const bool has_form =
      EqualsIgnoreCase(Trim(Before(request.content_type, ";")), "application/x-www-form-urlencoded");
  const std::string_view form = has_form ? std::string_view(request.body) : "";
  // Measured while still encoded, before any decoding work is spent on it. A body of another
  // content type counts as an empty form and is not refused.
  if (form.size() > kLargestForm) return std::nullopt;

  TUniStrings parameters = FieldsOf(request.query());
  for (const auto& [name, value] : FieldsOf(form)) parameters.Add(name, value);
  if (std::ranges::distance(parameters) > std::ptrdiff_t{kMostParameters}) return std::nullopt;
  return parameters;
}

}  // namespace korvel
