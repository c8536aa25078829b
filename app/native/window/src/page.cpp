#include "page.hpp"

#include <brotli/decode.h>
#include <fmt/format.h>

namespace crewlark::page {

const Asset& lookup(std::string_view path) {
    path = path.substr(0, path.find_first_of("?#"));
    const Asset* index = &kAssets[0];
    for (std::size_t i = 0; i < kAssetCount; ++i) {
        if (kAssets[i].path == path) return kAssets[i];
        if (kAssets[i].path == "/index.html") index = &kAssets[i];
    }
    return *index;
}

std::optional<std::string> unpack(const Asset& asset) {
    std::string out(asset.size, '\0');
    std::size_t size = out.size();
    const auto result = BrotliDecoderDecompress(asset.compressed_size, asset.compressed, &size,
                                                reinterpret_cast<std::uint8_t*>(out.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS || size != asset.size) return std::nullopt;
    return out;
}

std::string content_security_policy() {
    // The bridge is a script message channel, not an address, so no connection source is needed
    // at all: the page can fetch nothing, not even its own files.
    return fmt::format(
        "default-src 'self'; connect-src 'none'; img-src 'self' data:; style-src 'self'; "
        "script-src 'self' '{}'; object-src 'none'; base-uri 'none'; form-action 'none'; "
        "frame-ancestors 'none'",
        kScriptHash);
}

std::string_view bridge_script() {
    // Replies may come back in any order; each call's promise settles with its own reply. An
    // error reply rejects with the error text as a plain string.
    return R"js((() => {
  'use strict';
  const channel = window.webkit.messageHandlers.crewlark;
  const listeners = new Map();
  const invoke = (command, args) =>
    channel.postMessage(JSON.stringify([String(command), args === undefined ? {} : args])).then(
      (text) => JSON.parse(text),
      (error) => { throw (error && typeof error.message === 'string') ? error.message : String(error); });
  const listen = (event, handler) => {
    const name = String(event);
    if (!listeners.has(name)) listeners.set(name, new Set());
    const entry = (payload) => handler(payload);
    listeners.get(name).add(entry);
    return () => { const set = listeners.get(name); if (set) set.delete(entry); };
  };
  const deliver = (name, payload) => {
    const set = listeners.get(String(name));
    if (!set) return;
    const value = JSON.parse(payload);
    for (const entry of [...set]) {
      try { entry(value); } catch (error) { setTimeout(() => { throw error; }); }
    }
  };
  Object.defineProperty(window, 'crewlark', {
    value: Object.freeze({ invoke, listen }), writable: false, configurable: false, enumerable: true });
  Object.defineProperty(window, '__crewlarkEvent', {
    value: deliver, writable: false, configurable: false, enumerable: false });
})();
)js";
}

}  // namespace crewlark::page
