// The shared settings holder. Covered by
// tests/editors_core/editcore_properties_test.cpp.
#include "editors/core/editrepository.h"

#include "editors/core/customedit.h"

#include <algorithm>

TcxEditRepositoryItem::TcxEditRepositoryItem(std::unique_ptr<TcxCustomEditProperties> properties)
    : m_properties(std::move(properties)) {
    m_properties->setChangeListener([this] { PropertiesChanged(); });
}

TcxEditRepositoryItem::~TcxEditRepositoryItem() {
    m_properties->setChangeListener({});
    // The editors go back to their own settings rather than keep a dangling holder.
    const std::vector<TcxCustomEdit*> editors = m_editors;
    for (TcxCustomEdit* editor : editors)
        editor->setRepositoryItem(nullptr);
}

void TcxEditRepositoryItem::AddListener(TcxCustomEdit* editor) {
    if (std::find(m_editors.begin(), m_editors.end(), editor) == m_editors.end())
        m_editors.push_back(editor);
}

void TcxEditRepositoryItem::RemoveListener(TcxCustomEdit* editor) {
    std::erase(m_editors, editor);
}

void TcxEditRepositoryItem::PropertiesChanged() {
    const std::vector<TcxCustomEdit*> editors = m_editors;
    for (TcxCustomEdit* editor : editors)
        if (std::find(m_editors.begin(), m_editors.end(), editor) != m_editors.end())
            editor->PropertiesChanged();
}
