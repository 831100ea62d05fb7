// Renamed: the picture in greys is images::GreyPicture, apart from the
// panel's GreyImage. Moved to grey_picture.h; this name still works.
#pragma once

#include <quorrel/images/grey_picture.h>
