// The DXF entity model and its one writer.

#include "dxf/entidad_dxf.hpp"

#include <utility>

#include "common/numeros.hpp"
#include "dxf/grupos_dxf.hpp"

// Builds entities as ordered lists of groups and turns them into code and value lines. The builder
// functions fill only the kind and its own groups, so the caller sets handle, layer and the rest
// of the head before EscritorDxf::entidad. Reals stay doubles until the writer applies its
// format's decimals, so one entity can serve several formats.
ValorDxf real_dxf(double valor) { return ValorDxf{true, valor, {}}; }
ValorDxf texto_dxf(std::string texto) { return ValorDxf{false, 0.0, std::move(texto)}; }
// Held as text so that the format's decimals never apply: 7 is written "7", not "7.0000".
ValorDxf entero_dxf(long long valor) { return texto_dxf(std::to_string(valor)); }

PuntoDxf punto_dxf(double x, double y, double z) { return {real_dxf(x), real_dxf(y), real_dxf(z)}; }

// Appends without looking for an equal code, since repeats are legitimate: an ARC holds two groups
// 100.
EntidadDxf& EntidadDxf::valor(int codigo, ValorDxf v, int ancho) {
  grupos.push_back(GrupoDxf{codigo, std::move(v), ancho});
  return *this;
}
EntidadDxf& EntidadDxf::real(int codigo, double v) { return valor(codigo, real_dxf(v)); }
EntidadDxf& EntidadDxf::texto(int codigo, std::string v) {
  return valor(codigo, texto_dxf(std::move(v)));
}
EntidadDxf& EntidadDxf::entero(int codigo, long long v) { return valor(codigo, entero_dxf(v)); }
EntidadDxf& EntidadDxf::subclase(std::string marca) { return texto(100, std::move(marca)); }
EntidadDxf& EntidadDxf::punto(int codigo, const PuntoDxf& p) {
  valor(codigo, p.x);
  valor(codigo + 10, p.y);
  return valor(codigo + 20, p.z);
}

EntidadDxf linea_dxf(const PuntoDxf& a, const PuntoDxf& b) {
  EntidadDxf e;
  e.tipo = "LINE";
  e.subclase("AcDbLine").punto(10, a).punto(11, b);
  return e;
}

EntidadDxf circulo_dxf(const PuntoDxf& c, ValorDxf radio) {
  EntidadDxf e;
  e.tipo = "CIRCLE";
  e.subclase("AcDbCircle").punto(10, c).valor(40, std::move(radio));
  return e;
}

// The order matters: each marker precedes its own groups. Without markers, 10, 20, 30, 40, 50, 51
// remain.
EntidadDxf arco_dxf(const PuntoDxf& c, ValorDxf radio, ValorDxf inicio, ValorDxf fin) {
  EntidadDxf e;
  e.tipo = "ARC";
  e.subclase("AcDbCircle").punto(10, c).valor(40, std::move(radio));
  e.subclase("AcDbArc").valor(50, std::move(inicio)).valor(51, std::move(fin));
  return e;
}

EntidadDxf punto_entidad_dxf(const PuntoDxf& p) {
  EntidadDxf e;
  e.tipo = "POINT";
  e.subclase("AcDbPoint").punto(10, p);
  return e;
}

// Each constructor sets one sink pointer and leaves the other null; grupo chooses by archivo_. The
// format is copied, the sink is not.
EscritorDxf::EscritorDxf(TArchivoTexto& f, const FormatoDxf& formato)
    : archivo_(&f), formato_(formato) {}

EscritorDxf::EscritorDxf(std::vector<std::string>& lineas, const FormatoDxf& formato)
    : lineas_(&lineas), formato_(formato) {}

std::string EscritorDxf::codigo(int codigo, int ancho) const {
  // Only a negative width takes the format's; an explicit 0 stays and gives the digits alone.
  if (ancho < 0) ancho = codigo == 62 ? formato_.ancho_color : formato_.ancho_codigo;
  return formatea_fijo(codigo, 0, ancho);
}

std::string EscritorDxf::valor(const ValorDxf& v) const {
  return v.es_real ? real_fijo_dxf(v.real, formato_.decimales) : v.texto;
}

void EscritorDxf::grupo(int codigo_grupo, const ValorDxf& v, int ancho) {
  if (archivo_ != nullptr) {
    escribe_grupo_dxf(*archivo_, codigo(codigo_grupo, ancho), valor(v));
    return;
  }
  lineas_->push_back(codigo(codigo_grupo, ancho));
  lineas_->push_back(valor(v));
}

void EscritorDxf::entidad(const EntidadDxf& e) {
  texto(0, e.tipo);
  // Written even when empty, which gives an empty value line.
  texto(5, e.handle);
  if (formato_.subclases) {
    texto(330, e.propietario);
    texto(100, "AcDbEntity");
  }
  texto(8, e.capa);
  if (e.tipo_linea) texto(6, *e.tipo_linea);
  if (!e.escala_tipo_linea.empty()) texto(48, e.escala_tipo_linea);
  if (e.color) entero(62, *e.color);
  for (const GrupoDxf& g : e.grupos) {
    // Drops only code 100; a 330 among the own groups would still be written.
    if (g.codigo == 100 && !formato_.subclases) continue;
    grupo(g.codigo, g.valor, g.ancho);
  }
}
