// The drawing interface under its plain names: code that says LowLevelRenderer
// and includes "renderer/low_level_renderer.h" compiles as it always has. New
// code includes <quorrel/renderer/low_level_renderer.h> and says quorrel::.
#pragma once

#include <quorrel/renderer/low_level_renderer.h>

using quorrel::ClipRect;
using quorrel::ColumnFont;
using quorrel::LowLevelRenderer;
using quorrel::Vertex;
using quorrel::VertexList;
