#pragma once

// Font families the forms and style sheets name that a stock Debian desktop
// lacks (Windows' Arial and Microsoft YaHei …, and the brand's Poppins should
// its bundled faces fail to register) are mapped onto packaged fonts
// (tools/install-deps): Open Sans for Latin text, Noto Sans CJK SC for the
// Chinese families. Glyphs a font lacks (Chinese, Japanese, Korean) come
// from fontconfig's fallback, Noto Sans CJK. Call once before widgets are
// built.
void installFontFallbacks();
