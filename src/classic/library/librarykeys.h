#pragma once

// Keys and values of the messages and settings the library lists read or
// write, each written once.
namespace LibraryKeys {
// Local-socket messages: {"type": ..., "filePath": ...}.
inline constexpr char kIpcType[] = "type";
inline constexpr char kIpcFilePath[] = "filePath";
inline constexpr char kShowParsePage[] = "showParsePage";

// Accent colour of links, new marks and the main buttons.
inline constexpr char kAccent[] = "rgba(90, 72, 243, 1)";
inline constexpr char kAccentHover[] = "rgba(90, 72, 243, 0.7)";
inline constexpr char kAccentDisabled[] = "rgba(90, 72, 243, 0.3)";
} // namespace LibraryKeys
