#pragma once

// Flies the download ball from the cursor to the classic main window's
// download point. Without a classic main window there is no ball; the
// downloads go on all the same.
void flyDownloadBall();
