#pragma once
// The desktop's look: the platform's style (Fusion where the desktop names none) with scroll bars
// drawn as the original's platform drew them, a raised handle on a light hatched track (Qt's
// classic Windows style draws them). Fusion draws its handle lighter than the track, so a handle
// that fills most of its bar (a grid one column wider than its box) read as the track and the
// narrow rest of the track as the handle: a bar scrolled to the left seemed to stand at the right.
// Only the drawing, the parts' rectangles and the bar's thickness change; what a click or a drag
// does stays the platform style's.

namespace escritorio {

// Gives the application that style (once; installing again changes nothing). A QApplication must
// exist.
void instala_estilo();

}  // namespace escritorio
