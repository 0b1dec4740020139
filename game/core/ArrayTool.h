#pragma once
// Appending to the lists that scene data keeps as plain arrays.
#include <span>
#include <vector>

class ArrayTool {
public:
    template <class T>
    static void Add(std::vector<T>& array, T item) {
        array.push_back(std::move(item));
    }
    template <class T>
    static void AddRange(std::vector<T>& array, std::span<const T> items) {
        array.insert(array.end(), items.begin(), items.end());
    }
};
