/*
 * Holds a run's bytes either inside the object or on the heap, and m_capacity equal to kInline
 * means inline. Reserve() is the only way to grow. It gets a larger block from AllocateBlock(),
 * and Adopt() copies the bytes into it and releases the old storage: a block of the run's own is
 * freed with std::free, a taken-over vector is deleted. Every heap capacity exceeds kInline, so
 * IsInline() never mistakes one kind of storage for the other.
 */
#include "model/run_bytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "model/large_pages.h"

RunBytes::RunBytes(const std::uint8_t* first, std::size_t count) {
    Append(first, count);
}

RunBytes::RunBytes(std::vector<std::uint8_t>&& bytes) {
    if (bytes.size() <= kInline) {
        Append(bytes.data(), bytes.size());
        return;
    }
    // Capacity is set to the vector's size, not its reserve, so the first Append() moves the bytes
    // into a block of the run's own.
    auto* const vector = new std::vector<std::uint8_t>(std::move(bytes));
    m_heap = {vector->data(), vector};
    m_size = m_capacity = vector->size();
}

RunBytes::~RunBytes() {
    Release();
}

RunBytes::RunBytes(RunBytes&& other) noexcept : m_size(other.m_size), m_capacity(other.m_capacity) {
    if (other.IsInline()) {
        std::memcpy(m_inline, other.m_inline, kInline);
    } else {
        m_heap = other.m_heap;
        // Marking the source inline keeps its destructor from freeing the heap storage that this
        // object now owns.
        other.m_capacity = kInline;
    }
    other.m_size = 0;
}

RunBytes& RunBytes::operator=(RunBytes&& other) noexcept {
    if (this != &other) {
        Release();
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, kInline);
        if (IsInline()) {
            std::memcpy(m_inline, other.m_inline, kInline);
        } else {
            m_heap = other.m_heap;
        }
    }
    return *this;
}

void RunBytes::Append(const std::uint8_t* first, std::size_t count) {
    if (count == 0) {
        return;
    }
    Reserve(m_size + count);
    std::memcpy(data() + m_size, first, count);
    m_size += count;
}

void RunBytes::Reserve(std::size_t capacity) {
    if (capacity > m_capacity) {
        // An inline run of 16 bytes appending one more asks for 17 and gets max(17, 32) = 32.
        const std::size_t grown = std::max(capacity, 2 * m_capacity);
        std::uint8_t* const block = AllocateBlock(grown);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        Adopt(block, grown);
    }
}

void RunBytes::KeepFirst(std::size_t count) {
    m_size = std::min(m_size, count);
}

void RunBytes::ShrinkToFit() noexcept {
    if (IsInline() || m_capacity == m_size) {
        return;
    }
    if (m_size <= kInline) {
        MoveInline();
    } else if (auto* const block = AllocateBlock(m_size)) {
        Adopt(block, m_size);
    }
}

// Copies the bytes into block, which has room for capacity bytes, and frees the old room.
void RunBytes::Adopt(std::uint8_t* block, std::size_t capacity) noexcept {
    if (m_size != 0) {
        std::memcpy(block, data(), m_size);
    }
    Release();
    m_heap = {block, nullptr};
    m_capacity = capacity;
}

void RunBytes::MoveInline() noexcept {
    // The copy is taken first because m_inline shares storage with m_heap, so the memcpy
    // overwrites the block pointer.
    const Heap heap = m_heap;
    std::memcpy(m_inline, heap.bytes, m_size);
    Free(heap);
    m_capacity = kInline;
}

void RunBytes::Release() noexcept {
    if (!IsInline()) {
        Free(m_heap);
        m_capacity = kInline;
    }
}

void RunBytes::Free(const Heap& heap) noexcept {
    if (heap.vector != nullptr) {
        delete heap.vector;
    } else {
        std::free(heap.bytes);
    }
}
