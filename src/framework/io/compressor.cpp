/*
 * Compresses bytes with a Huffman code and expands them again. The packed form is the number of
 * bits, then the code tree from the root down, then the code of each byte, with the tree's bits
 * included in the count. Encoder writes the tree and learns the codes in the same walk; Decoder
 * rebuilds the tree in its constructor and then follows it bit by bit.
 */
#include "framework/io/compressor.h"

#include <array>
#include <climits>
#include <vector>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/io/bit_streams.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"

namespace brix::Compressor {
namespace {

constexpr int BYTE_VALUES = 256;
constexpr int MAX_DEPTH = 256;
constexpr int NONE = -1;

// Nodes name each other by their index in the tree. A leaf has no left child.
struct Node {
    int left = NONE;
    int right = NONE;
    int weight = 0;
    int value = 0;

    bool IsLeaf() const { return left == NONE; }
};

void LogTime(const char* label, std::int64_t start) {
    if (Config::PRINT && Config::LOG_COMPRESS) Log::Info(Concat(label, JSystem::CurrentTimeMillis() - start));
}

// The root is the last node. The choice among equal weights is part of the format that peers reproduce.
std::vector<Node> BuildTree(const Bytes& data) {
    std::array<int, BYTE_VALUES> weights{};
    for (const std::uint8_t byte : data) ++weights[byte];

    std::vector<Node> tree;
    std::vector<int> open;
    const auto add = [&](const Node& node) {
        open.push_back(static_cast<int>(tree.size()));
        tree.push_back(node);
    };
    const auto takeLightest = [&] {
        auto lightest = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it) {
            // Among equal weights the one added last wins, because of "<=". Changing it to "<"
            // would give other codes.
            if (tree[*it].weight <= tree[*lightest].weight) lightest = it;
        }
        const int node = *lightest;
        open.erase(lightest);
        return node;
    };

    for (int value = 0; value < BYTE_VALUES; ++value) {
        if (weights[value] > 0) add({.weight = weights[value], .value = value});
    }
    // A lone value is both children of the root, so that it has a code.
    if (open.size() == 1) open.push_back(open.front());
    while (open.size() > 1) {
        // The lightest node goes to the right. For "abcc", b is taken before a, and their parent,
        // of weight 2, before c. That gives c the code 0, a 10 and b 11.
        const int right = takeLightest();
        const int left = takeLightest();
        add({.left = left, .right = right, .weight = tree[left].weight + tree[right].weight});
    }
    return tree;
}

class Encoder {
public:
    explicit Encoder(std::vector<Node> tree) : tree_(std::move(tree)) {}

    Bytes Encode(const Bytes& data) {
        WriteNode(tree_.back());
        for (const std::uint8_t byte : data) {
            for (const bool bit : codes_[byte]) bits_.Write(bit);
        }
        ByteArrayOutputStream packed;
        // "abcc" takes 31 bits for the tree and 6 for the codes, so 37 is written here and five
        // bytes follow.
        StreamUtil::WriteInt(packed, bits_.BitCount());
        // The length is worked out from the bits, which leaves out the empty byte that ToByteArray
        // adds when the last one is full.
        packed.Write(bits_.ToByteArray(0, (bits_.BitCount() + CHAR_BIT - 1) / CHAR_BIT));
        return packed.ToByteArray();
    }

private:
    // Also notes the path to each leaf as its code.
    void WriteNode(const Node& node) {
        if (node.IsLeaf()) {
            bits_.Write(1);
            for (int bit = 0; bit < CHAR_BIT; ++bit) bits_.Write(node.value >> bit);
            // A lone value is reached twice, once from each side of the root. It keeps its first
            // code, a single 0.
            if (codes_[node.value].empty()) codes_[node.value] = path_;
            return;
        }
        for (const bool isRight : {false, true}) {
            // A 0 goes before each child, not just once for the node. ReadNode takes the first as
            // an inner node and the second as the sign that a right child follows.
            bits_.Write(0);
            path_.push_back(isRight);
            WriteNode(tree_[isRight ? node.right : node.left]);
            path_.pop_back();
        }
    }

    std::vector<Node> tree_;
    std::array<std::vector<bool>, BYTE_VALUES> codes_;
    std::vector<bool> path_;
    BitArrayOutputStream bits_;
};

class Decoder {
public:
    // The bits begin behind the count, which takes up the first four bytes.
    explicit Decoder(const Bytes& packed) : bits_(packed, sizeof(int)) {
        ByteArrayInputStream header(packed);
        bitsLeft_ = StreamUtil::ReadInt(header);
        ReadNode(0);
    }

    Bytes Decode() {
        // A root that is a leaf would give bytes for ever without using a bit.
        if (bitsLeft_ > 0 && tree_.back().IsLeaf()) return nullptr;
        ByteArrayOutputStream data;
        while (bitsLeft_ > 0) {
            const Node* node = &tree_.back();
            while (!node->IsLeaf()) {
                const int bit = ReadBit();
                const int child = bit == 1 ? node->right : node->left;
                // Data that ends within a code, or a branch that the tree does not have, gives
                // null, whereas a tree cut short throws.
                if (bit < 0 || child == NONE) return nullptr;
                node = &tree_[child];
            }
            data.Write(node->value);
        }
        return data.ToByteArray();
    }

private:
    int ReadBit() {
        // Reading the tree uses up the count as well, so what is left afterwards belongs to the
        // codes.
        --bitsLeft_;
        return bits_.Read();
    }

    int ReadTreeBit() {
        const int bit = ReadBit();
        if (bit < 0) throw EOFException("the code tree is cut short");
        return bit;
    }

    int ReadNode(int depth) {
        // A tree of 256 values is at most 255 levels deep, so the limit only stops damaged data
        // from recursing without end.
        if (depth > MAX_DEPTH) throw IOException("the code tree is too deep");
        Node node;
        if (ReadTreeBit() == 1) {
            for (int bit = 0; bit < CHAR_BIT; ++bit) node.value |= ReadTreeBit() << bit;
        } else {
            node.left = ReadNode(depth + 1);
            // A 1 in this place means that there is no right child, and the index stays NONE.
            if (ReadTreeBit() == 0) node.right = ReadNode(depth + 1);
        }
        // A node is added after its children, which makes the root the last one, as in BuildTree.
        tree_.push_back(node);
        return static_cast<int>(tree_.size()) - 1;
    }

    BitArrayInputStream bits_;
    std::int64_t bitsLeft_ = 0;
    std::vector<Node> tree_;
};

}  // namespace

Bytes Compress(const Bytes& data) {
    // Empty data would leave the tree without a root for the encoder to start from.
    if (data.IsNullOrEmpty()) return data;
    const std::int64_t treeStart = JSystem::CurrentTimeMillis();
    Encoder encoder(BuildTree(data));
    LogTime("符号化時間=", treeStart);

    const std::int64_t codeStart = JSystem::CurrentTimeMillis();
    Bytes packed = encoder.Encode(data);
    LogTime("圧縮時間=", codeStart);
    return packed;
}

Bytes Expand(const Bytes& data) {
    if (data.IsNullOrEmpty()) return data;
    const std::int64_t start = JSystem::CurrentTimeMillis();
    Bytes expanded = Decoder(data).Decode();
    LogTime("解凍時間=", start);
    return expanded;
}

}  // namespace brix::Compressor
