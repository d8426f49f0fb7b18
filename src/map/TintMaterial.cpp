/*
 * Draws textured triangles whose tint comes from the vertices, through a scene graph material and
 * its shader. The matrix and opacity go into the uniform buffer, while the texture is bound
 * separately. As the texture is the one thing that differs between two materials, compare() looks
 * at nothing else.
 */
#include "map/TintMaterial.h"

#include <QSGMaterialShader>
#include <cstring>

namespace fs {
namespace {

class TintShader : public QSGMaterialShader
{
public:
    TintShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/tint.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/shaders/tint.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        QByteArray* buf = state.uniformData();
        bool changed = false;
        // The buffer keeps its earlier contents, so just the parts marked dirty are written.
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(buf->data(), m.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float o = state.opacity();
            // Opacity follows the 64 bytes of the 4 x 4 float matrix. These offsets must agree
            // with the uniform block in the shaders.
            std::memcpy(buf->data() + 64, &o, 4);
            changed = true;
        }
        return changed;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial*) override
    {
        if (binding != 1)
            return;
        auto* m = static_cast<TintMaterial*>(newMaterial);
        if (QSGTexture* t = m->texture()) {
            // Queues pending uploads before the texture is used for drawing.
            t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
            *texture = t;
        }
    }
};

}  // namespace

TintMaterial::TintMaterial(QSGTexture* texture) : m_texture(texture)
{
    // Without blending, translucent tints and texture edges would be drawn opaque.
    setFlag(Blending);
}

const QSGGeometry::AttributeSet& TintMaterial::attributes()
{
    static const QSGGeometry::Attribute attrs[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
    };
    // Order and sizes must mirror TintVertex: 8 bytes of position, 8 of texture coordinate and 4
    // of colour, a stride of 20.
    static const QSGGeometry::AttributeSet set = {3, sizeof(TintVertex), attrs};
    return set;
}

QSGMaterialType* TintMaterial::type() const
{
    // The address of this static identifies the material type, which is what makes the cast in
    // compare() valid.
    static QSGMaterialType t;
    return &t;
}

QSGMaterialShader* TintMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new TintShader;
}

int TintMaterial::compare(const QSGMaterial* other) const
{
    const auto* o = static_cast<const TintMaterial*>(other);
    if (m_texture == o->m_texture)
        return 0;
    // A missing texture counts as key 0.
    const qint64 a = m_texture ? m_texture->comparisonKey() : 0;
    const qint64 b = o->m_texture ? o->m_texture->comparisonKey() : 0;
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace fs
