// The display's density and size. They are read on first use and again by Update, on the main thread; the loaders
// read the density on their own threads.
#pragma once

namespace brix {

namespace engine {
struct DisplayInfo;
}

class DisplayMetrics {
public:
    static void Update();
    // What Update does where the engine runs on a phone, whose display the plug-in describes.
    static void UpdateFrom(const engine::DisplayInfo& display);

    static float& Density() { return Current().density; }
    static int& DensityDPI() { return Current().densityDpi; }
    static int& HeightPixels() { return Current().heightPixels; }
    static int& WidthPixels() { return Current().widthPixels; }
    static float& ScaledDensity() { return Current().scaledDensity; }
    static float& XDPI() { return Current().xdpi; }
    static float& YDPI() { return Current().ydpi; }

private:
    struct Values {
        float density;
        int densityDpi;
        int heightPixels;
        int widthPixels;
        float scaledDensity;
        float xdpi;
        float ydpi;
    };

    static Values& Current();
    static void Keep(const Values& measured);
    static Values Measure();
    static Values ValuesOf(const engine::DisplayInfo& display);
};

}  // namespace brix
