/*
 * Writes and reads a letter's document record field by field, with the first six metrics values
 * appended at the end. Store fixes the order on disk, and the load branch of Serialize must read
 * the same types in the same order, or every later field and letter is misread. Storing through
 * Serialize also refreshes m_fSavedMetrics, so the saved copy matches what was written.
 */
#include "model/letter.h"

#include "platform/archive.h"

void Letter::Serialize(zenvok::Archive &ar)
{
    if (ar.isStoring()) {
        // Fields 0 to 5 are the width, the height and the entry and exit points.
        for (int i = 0; i < 6; ++i)
            m_fSavedMetrics[i] = m_metrics.field(i);
        Store(ar);
        return;
    }

    // These members are not in the record and keep their values on load: m_bHasAlternatesCopy,
    // m_nSpaceBefore, m_fRefCenterX, m_fRefCenterY and metrics fields 6 to 24.
    m_nChar = ar.readInt32();
    m_nGlyph = ar.readInt32();
    m_nReserved1 = ar.readInt32();
    m_nForm = ar.readInt32();
    m_nIndexInWord = ar.readInt32();
    m_nWordIndex = ar.readInt32();
    m_fX = ar.readFloat();
    m_fY = ar.readFloat();
    m_fAdvance = ar.readFloat();
    m_fReserved2 = ar.readFloat();
    m_fPairAlternative = ar.readFloat();
    m_fSecondaryDeleted = ar.readFloat();
    m_fReserved3 = ar.readFloat();
    // The record order differs from the declaration order; for example, m_nPen follows
    // m_bReserved6 here. Follow Store, not the class.
    m_bSecondaryInert = ar.readBool();
    m_nSecondaryKind = ar.readInt32();
    m_bReserved4 = ar.readBool();
    m_bReserved5 = ar.readBool();
    m_bReserved6 = ar.readBool();
    m_nPen = ar.readInt32();
    m_bHasSecondary = ar.readBool();
    m_nSecondaryGlyph = ar.readInt32();
    m_fSecondaryX = ar.readFloat();
    m_fSecondaryY = ar.readFloat();
    m_fSecondaryScale = ar.readFloat();
    m_bSecondarySelected = ar.readBool();
    m_fScale = ar.readFloat();
    m_bSelected = ar.readBool();
    m_nReserved7 = ar.readInt32();
    m_bReserved8 = ar.readBool();
    m_nReserved9 = ar.readInt32();
    m_bPairToggled = ar.readBool();
    m_bHasAlternates = ar.readBool();
    m_bDeleted = ar.readBool();
    m_bLocked = ar.readBool();
    for (float &f : m_fSavedMetrics)
        f = ar.readFloat();
    // The loaded values go back into the metrics, so a later save writes them out unchanged.
    for (int i = 0; i < 6; ++i)
        m_metrics.field(i) = m_fSavedMetrics[i];
}

void Letter::Store(zenvok::Archive &ar) const
{
    ar.writeInt32(m_nChar);
    ar.writeInt32(m_nGlyph);
    ar.writeInt32(m_nReserved1);
    ar.writeInt32(m_nForm);
    ar.writeInt32(m_nIndexInWord);
    ar.writeInt32(m_nWordIndex);
    ar.writeFloat(m_fX);
    ar.writeFloat(m_fY);
    ar.writeFloat(m_fAdvance);
    ar.writeFloat(m_fReserved2);
    ar.writeFloat(m_fPairAlternative);
    ar.writeFloat(m_fSecondaryDeleted);
    ar.writeFloat(m_fReserved3);
    ar.writeBool(m_bSecondaryInert);
    ar.writeInt32(m_nSecondaryKind);
    ar.writeBool(m_bReserved4);
    ar.writeBool(m_bReserved5);
    ar.writeBool(m_bReserved6);
    ar.writeInt32(m_nPen);
    ar.writeBool(m_bHasSecondary);
    ar.writeInt32(m_nSecondaryGlyph);
    ar.writeFloat(m_fSecondaryX);
    ar.writeFloat(m_fSecondaryY);
    ar.writeFloat(m_fSecondaryScale);
    ar.writeBool(m_bSecondarySelected);
    ar.writeFloat(m_fScale);
    ar.writeBool(m_bSelected);
    ar.writeInt32(m_nReserved7);
    ar.writeBool(m_bReserved8);
    ar.writeInt32(m_nReserved9);
    ar.writeBool(m_bPairToggled);
    ar.writeBool(m_bHasAlternates);
    ar.writeBool(m_bDeleted);
    ar.writeBool(m_bLocked);
    // The record ends with the first six metrics values.
    for (int i = 0; i < 6; ++i)
        ar.writeFloat(m_metrics.field(i));
}
