#pragma once

// Font families the forms and style sheets name that a stock Debian desktop
// lacks (the brand's Poppins, Windows' Arial and Microsoft YaHei …) are
// mapped onto packaged fonts (tools/install-deps): Open Sans for Latin text,
// Noto Sans CJK SC for the Chinese families. Glyphs a font lacks (Chinese,
// Japanese, Korean) come from fontconfig's fallback, Noto Sans CJK. Call once
// before widgets are built.
void installFontFallbacks();
