/*
 * Enters each holder in ContextPool on construction and takes it out on destruction.
 */
#include "data/records/ContextHolderBase.h"

#include "data/records/ContextPool.h"

ContextHolderBase::ContextHolderBase() : poolTicket(ContextPool::Add(*this)) {}

ContextHolderBase::ContextHolderBase(const ContextHolderBase& other) : ContextHolderBase() {
    key = other.key;
}

// The ticket stays, because the pool entry points to this object.
ContextHolderBase& ContextHolderBase::operator=(const ContextHolderBase& other) {
    key = other.key;
    return *this;
}

ContextHolderBase::~ContextHolderBase() {
    ContextPool::Remove(poolTicket);
}
