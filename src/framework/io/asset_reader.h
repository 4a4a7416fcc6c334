// Reads the packaged files below "Data/", choosing the variant that best fits the screen density and the language.
// They are plain files, so any thread may read them.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;

namespace AssetReader {

inline constexpr int DPI_LDPI = 0;
inline constexpr int DPI_MDPI = 1;
inline constexpr int DPI_HDPI = 2;
inline constexpr int DPI_XHDPI = 3;

// The first variant that exists, or null.
Bytes GetData(const String& file);
// Whether the file is packaged under exactly this name; variants do not count.
bool Exist(const String& file);
Ref<InputStream> GetInputStream(const String& file);
// The first variant as it is stored, never unscrambled.
Ref<InputStream> _getInputStream(const String& file);
// The first variant below customFolder, never unscrambled.
Bytes GetCustomResource(const String& customFolder, const String& file);
// The paths of the variants, best first and the plain name last.
Array<String> GetAccessFilesList(const String& file);
// The DPI_ class of a density given as a factor of 160 dpi.
int GetDensityClass(float density);

// With `encrypt`, the top-level ".dat" and ".bytes" files are scrambled with the shared key. The check values are
// kept but not consulted.
void SetSecurity(const Array<std::int64_t>& crcTable, bool encrypt);
// Forgets the list of packaged files, which belongs to one root folder.
void ClearFileList();

}  // namespace AssetReader
}  // namespace brix
