// The parked copies of one material, first in first out. A material is any plain record of drawing settings.
#pragma once

#include <memory>
#include <queue>
#include <stdexcept>
#include <utility>

namespace Game {

template <class Material>
class PoolMaterialHolder {
public:
    // Makes the first `poolSize` copies. A size below 1 throws std::invalid_argument.
    PoolMaterialHolder(Material materialPrefab, int poolSize)
        : _poolSize(poolSize), _materialPrefab(std::move(materialPrefab)) {
        if (poolSize < 1) throw std::invalid_argument("A material pool needs a size of at least 1");
        CreatePool();
    }

    std::unique_ptr<Material> Get() {
        if (_pooledMaterialsQueue.empty()) CreatePool();
        auto material = std::move(_pooledMaterialsQueue.front());
        _pooledMaterialsQueue.pop();
        return material;
    }
    void Return(std::unique_ptr<Material> material) { _pooledMaterialsQueue.push(std::move(material)); }
    void CreatePool() {
        for (int i = 0; i < _poolSize; ++i) {
            Return(std::make_unique<Material>(_materialPrefab));
        }
    }

private:
    int _poolSize;
    Material _materialPrefab;
    std::queue<std::unique_ptr<Material>> _pooledMaterialsQueue;
};

}  // namespace Game
