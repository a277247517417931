#pragma once

#include <QIcon>
#include <QString>

#include <initializer_list>

// An icon the program carries as raw pixels, drawn ahead from its SVG source by
// tools/render-tool-icons.sh (":/app/icons/NAME-SIZE.argb" for each size). Showing it needs
// neither Qt's SVG engine nor its image reader (which scans the image plugins) nor the MIME
// database that picks between them.
QIcon RawPixelIcon(const QString& name, std::initializer_list<int> sizes);
