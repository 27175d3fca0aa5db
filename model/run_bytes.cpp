#include "model/run_bytes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

RunBytes::RunBytes(const std::uint8_t* first, std::size_t count) {
    Append(first, count);
}

RunBytes::~RunBytes() {
    Release();
}

RunBytes::RunBytes(RunBytes&& other) noexcept : m_size(other.m_size), m_capacity(other.m_capacity) {
    if (other.IsInline()) {
        std::memcpy(m_inline, other.m_inline, kInline);
    } else {
        m_heap = other.m_heap;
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
        const std::size_t grown = std::max(capacity, 2 * m_capacity);
        Adopt(new std::uint8_t[grown], grown);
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
    } else if (auto* const block = new (std::nothrow) std::uint8_t[m_size]) {
        Adopt(block, m_size);
    }
}

// Copies the bytes into block, which has room for capacity bytes, and frees the old room.
void RunBytes::Adopt(std::uint8_t* block, std::size_t capacity) noexcept {
    if (m_size != 0) {
        std::memcpy(block, data(), m_size);
    }
    Release();
    m_heap = block;
    m_capacity = capacity;
}

void RunBytes::MoveInline() noexcept {
    std::uint8_t* const heap = m_heap;
    std::memcpy(m_inline, heap, m_size);
    delete[] heap;
    m_capacity = kInline;
}

void RunBytes::Release() noexcept {
    if (!IsInline()) {
        delete[] m_heap;
        m_capacity = kInline;
    }
}
