#pragma once
#include <QSGGeometry>
#include <QSGMaterial>
#include <QSGTexture>

namespace fs {

// One vertex of a tinted textured mesh: position, texture coordinate and a premultiplied tint.
struct TintVertex
{
    float x, y;
    float u, v;
    unsigned char r, g, b, a;
};

// Texture x per-vertex tint. The tint travels with the vertices, so every mesh that shares a
// texture draws in one batch whatever the tints.
class TintMaterial : public QSGMaterial
{
public:
    explicit TintMaterial(QSGTexture* texture = nullptr);

    static const QSGGeometry::AttributeSet& attributes();

    QSGTexture* texture() const { return m_texture; }
    void setTexture(QSGTexture* t) { m_texture = t; }

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

private:
    QSGTexture* m_texture;
};

}  // namespace fs
