// A shared settings holder: one settings object that several editors use in
// place of their own. An editor assigned to a holder shows and validates by
// the holder's settings; its own settings keep their events, which fire
// first, then the holder's. The holder knows its editors: a change of its
// settings reaches each of them, an editor that goes away is forgotten, and
// a holder that goes away sends its editors back to their own settings.
// Covered by tests/editors_core/editcore_properties_test.cpp (the
// RepositoryItem cases).
#pragma once

#include "editors/core/editproperties.h"

#include <memory>
#include <vector>

class TcxCustomEdit;

class TcxEditRepositoryItem {
public:
    explicit TcxEditRepositoryItem(std::unique_ptr<TcxCustomEditProperties> properties);
    ~TcxEditRepositoryItem();
    TcxEditRepositoryItem(const TcxEditRepositoryItem&) = delete;
    TcxEditRepositoryItem& operator=(const TcxEditRepositoryItem&) = delete;

    TcxCustomEditProperties& Properties() { return *m_properties; }
    const TcxCustomEditProperties& Properties() const { return *m_properties; }

    // The editors that use this holder, in the order they were assigned.
    const std::vector<TcxCustomEdit*>& Editors() const { return m_editors; }

private:
    friend class TcxCustomEdit;
    void AddListener(TcxCustomEdit* editor);
    void RemoveListener(TcxCustomEdit* editor);
    void PropertiesChanged();

    std::unique_ptr<TcxCustomEditProperties> m_properties;
    std::vector<TcxCustomEdit*> m_editors;
};
