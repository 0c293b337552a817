/*
 * Posts itself to the engine again and again until the server client is free.
 */
#include "Core/WhenFree.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Engine.h"

void whenBackEndIsFree(std::function<void()> task) {
    if (backend::BackEnd::getInstance().isBusy()) {
        engine::Engine::current().post([task = std::move(task)] { whenBackEndIsFree(task); });
    } else {
        task();
    }
}
