#pragma once

#include <QColor>

#include <cstdlib>

// JPEG shifts colours a little, so pixels are compared within a tolerance.
inline bool nearColour(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}
