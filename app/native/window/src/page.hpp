#pragma once
// The embedded page: its files, stored Brotli-compressed by the build, the policy every HTML
// response carries, and the bridge script the window injects before the page's own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace crewlark::page {

// The application's own scheme and host: the page lives at crewlark://app/index.html.
inline constexpr std::string_view kScheme = "crewlark";
inline constexpr std::string_view kOrigin = "crewlark://app";

struct Asset {
    std::string_view path;          // absolute within the page, such as "/index.html"
    std::string_view content_type;  // from the extension
    const unsigned char* compressed;
    std::size_t compressed_size;
    std::size_t size;  // unpacked
};

// The embedded files (generated at build time).
extern const Asset kAssets[];
extern const std::size_t kAssetCount;
// The content-security hash-source of the page's script ("sha256-...").
extern const std::string_view kScriptHash;

// The file served for `path` (query and fragment ignored); any path that names no file gets
// the page itself.
const Asset& lookup(std::string_view path);

// The unpacked bytes; nothing when the stored bytes do not unpack to the recorded size.
std::optional<std::string> unpack(const Asset& asset);

// The policy sent with every HTML response: only the application's own files, no network, no
// inline style or script, and the page's one script by origin and by hash.
std::string content_security_policy();

// The script run at document start in the page's world: defines the frozen `window.crewlark`
// bridge with invoke(command, args) and listen(event, handler).
std::string_view bridge_script();

// The name of the function through which the window delivers an event (name, JSON text).
inline constexpr std::string_view kEventFunction = "__crewlarkEvent";
// The name of the script message handler the bridge posts its calls to.
inline constexpr std::string_view kMessageHandler = "crewlark";

}  // namespace crewlark::page
