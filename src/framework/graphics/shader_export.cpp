// The developer's view of the shaders: their states as text, and the export of all of them.
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/base/string_ex.h"
#include "framework/graphics/shader_builder.h"
#include "framework/io/storage.h"

namespace brix {
namespace {

using SB = ShaderBuilder;

// The enumerator's number is the index, so each list must name the values in declaration order,
// from 0 and without gaps. The pointer stays valid after the list is gone, since it leads to a
// string literal.
template <typename Enum>
const char* NameOf(Enum value, std::initializer_list<const char*> names) {
    return names.begin()[static_cast<int>(value)];
}

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

// Each path from the root to a leaf, with one alternative taken from every node on it, is a name id.
struct Node {
    std::vector<int> Flags{0};
    std::vector<Node> Nodes{};
};

// Builds the tree from the leaves up. A 0 among a node's flags stands for going without its bits.
// The clears give 7 paths, the clips 2 x 2 x 2 = 8 and the drawing shaders 2 x 165 = 330, so the
// tree has 345 paths in all.
Node AllShaders() {
    constexpr int COLOR = SB::NAMEBIT_CLEAR_COLOR, DEPTH = SB::NAMEBIT_CLEAR_DEPTH, STENCIL = SB::NAMEBIT_CLEAR_STENCIL;
    const Node clears{{COLOR, DEPTH, STENCIL, COLOR | DEPTH, COLOR | STENCIL, DEPTH | STENCIL, SB::NAMEBIT_CLEAR}};
    const Node clips{{SB::NAMEBIT_SETCLIP, SB::NAMEBIT_SETCLIP | SB::NAMEBIT_MASKMODE},
                     {{{0, SB::NAMEBIT_GUI}, {{{0, SB::NAMEBIT_TEXTURE}}}}}};

    const Node operators{{SB::NAMEBIT_ADD, SB::NAMEBIT_SUB},
                         {{{SB::NAMEBIT_INDEX0, SB::NAMEBIT_INDEX1, SB::NAMEBIT_INDEX2}}}};
    const Node immediate{{SB::NAMEBIT_GUI}, {{{0, SB::NAMEBIT_OPAQUE}}, operators}};
    const Node solid{{0, SB::NAMEBIT_OPAQUE, SB::NAMEBIT_ALPHATEST, SB::NAMEBIT_ALPHATEST | SB::NAMEBIT_OPATRANS1}};
    // The empty node is a leaf with flag 0. It lets a path end here without an operator, which
    // gives 3 x (1 + 2 x 3) = 21 paths.
    const Node translucent{{SB::NAMEBIT_TRANSPARENT},
                           {{{0, SB::NAMEBIT_OPATRANS1, SB::NAMEBIT_OPATRANS2}, {Node{}, operators}}}};
    // Five sources, each followed by 8 immediate, 4 solid or 21 translucent endings, make 165
    // paths.
    const Node sources{{0, SB::NAMEBIT_BLEND, SB::NAMEBIT_TEXTURE, SB::NAMEBIT_TEXTURE | SB::NAMEBIT_BLEND,
                        SB::NAMEBIT_TEXTURE | SB::NAMEBIT_UNTICOLOR},
                       {immediate, solid, translucent}};
    return {{0}, {clears, clips, {{0, SB::NAMEBIT_USECLIP}, {sources}}}};
}

// Collects the bits on the way down and writes a file at a leaf alone. An inner node's id is just
// a prefix, so a shader that stops there needs a leaf with flag 0 below it.
void Output(const Node& node, int pathBits) {
    for (const int flag : node.Flags) {
        const int id = pathBits | flag;
        for (const Node& child : node.Nodes) Output(child, id);
        if (node.Nodes.empty()) {
            const String file = "shader/" + SB::GetName(id) + ".shader";
            Storage::Write(Storage::MEDIA_DATAFOLDER, false, file, StringEx::GetBytes(SB::GetCode(id)));
        }
    }
}

}  // namespace

std::string ShaderBuilder::GetCode(int nameId) {
    const Shader shader = Decode(nameId);
    const engine::DrawState& state = shader.state;
    std::string code = "Shader \"" + shader.name + "\" {\n";
    auto line = [&](const std::string& key, const std::string& value) { code += "\t" + key + " " + value + "\n"; };

    line("Queue", std::to_string(shader.renderQueue));
    // One clear bit is enough to choose the short form, which leaves out the drawing states.
    if (nameId & NAMEBIT_CLEAR) {
        line("ClearColor", OnOff(shader.clearColor));
        line("ClearDepth", OnOff(shader.clearDepth));
        line("ClearStencil", OnOff(shader.clearStencil));
    } else {
        line("Texture", OnOff(nameId & NAMEBIT_TEXTURE));
        line("BlendColor", OnOff(shader.mixesTexture));
        line("VertexColor", OnOff(!state.ignoreVertexColor));
        // A blend state numbered 3 prints as "ScaleDst". A new enumerator needs its name at the
        // same place in these lists, or the index runs past the end.
        line("Blend", NameOf(state.blend, {"Off", "Normal", "Add", "ScaleDst", "Sub0", "Sub1"}));
        line("Depth", NameOf(state.depth, {"Off", "Test", "TestWrite"}));
        line("Stencil", NameOf(state.stencil, {"Off", "Test", "Write1", "Write0"}));
        line("AlphaTest", NameOf(state.alphaTest, {"KeepAll", "AtLeast001", "Above099", "AtMost099"}));
    }
    return code + "}\n";
}

void ShaderBuilder::OutputShaders() {
    Output(AllShaders(), 0);
}

}  // namespace brix
