#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of one run of changes. Scattered edits make short runs by the million, so up to
// kInline bytes live inside the object itself: recording one costs no allocation, saving reads
// it from the run's own storage, and dropping it frees nothing. Longer runs live on the heap, in
// a block of the run's own or in a vector the run took over.
class RunBytes {
  public:
    static constexpr std::size_t kInline = 16;

    // An empty run.
    RunBytes() = default;

    // A run holding a copy of the count bytes at first.
    RunBytes(const std::uint8_t* first, std::size_t count);

    // A run holding the bytes of a vector, whose memory it takes over when they do not fit
    // inside: a long paste becomes a run without being copied.
    explicit RunBytes(std::vector<std::uint8_t>&& bytes);

    ~RunBytes();
    RunBytes(RunBytes&& other) noexcept;
    RunBytes& operator=(RunBytes&& other) noexcept;
    RunBytes(const RunBytes&) = delete;
    RunBytes& operator=(const RunBytes&) = delete;

    // The number of bytes held.
    std::size_t size() const { return m_size; }

    // The bytes held, contiguous; valid until the next call that changes the size.
    const std::uint8_t* data() const { return IsInline() ? m_inline : m_heap.bytes; }
    std::uint8_t* data() { return IsInline() ? m_inline : m_heap.bytes; }

    // Adds the count bytes at first to the end, after Reserve(size() + count); first must not
    // point into this object's bytes. Needs no memory when Reserve() made room beforehand.
    void Append(const std::uint8_t* first, std::size_t count);

    // Makes room for at least capacity bytes in all without changing the content, growing
    // geometrically so that repeated growth is amortised constant; throws std::bad_alloc, with
    // nothing changed, when memory runs out.
    void Reserve(std::size_t capacity);

    // Keeps only the first count bytes (count beyond size() changes nothing), keeping the room.
    void KeepFirst(std::size_t count);

    // Gives back room beyond the size, moving the bytes back inside the object when they fit;
    // keeps the room when memory for a smaller block cannot be had.
    void ShrinkToFit() noexcept;

  private:
    // Bytes on the heap: a block of the run's own (vector null), or the memory of the vector
    // the run took over.
    struct Heap {
        std::uint8_t* bytes;
        std::vector<std::uint8_t>* vector;
    };

    bool IsInline() const { return m_capacity == kInline; }
    void Adopt(std::uint8_t* block, std::size_t capacity) noexcept;
    void MoveInline() noexcept;
    void Release() noexcept;
    static void Free(const Heap& heap) noexcept;

    std::size_t m_size = 0;
    // kInline while the bytes live inside the object; the heap block's size otherwise.
    std::size_t m_capacity = kInline;
    union {
        std::uint8_t m_inline[kInline]{};
        Heap m_heap;
    };
};
