#include "dxf/archivo_dib.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "dxf/entidad_dxf.hpp"
#include "dxf/grupos_dxf.hpp"

namespace {

// The line type of a line style (2 the dashed "TRAZOS"), with the line-type scale 0.1 when
// `con_escala`.
void tipo_linea_acdb(EntidadDxf& e, int estilo_linea, bool con_escala) {
  e.tipo_linea = estilo_linea == 2 ? "TRAZOS" : "CONTINUOUS";
  if (con_escala) e.escala_tipo_linea = "0.1";
}

void color_acdb(EntidadDxf& e, int color) {
  if (color != SIN_COLOR_DXF) e.color = color;
}

// The head of an entity: handle, owner and layer.
EntidadDxf& cabeza_acdb(EntidadDxf& e, int handle, const std::string& propietario,
                        const std::string& capa) {
  e.handle = std::to_string(handle);
  e.propietario = propietario;
  e.capa = capa;
  return e;
}

// Writes `e` in the drawing's format, then advances the handle.
void escribe_acdb(TArchivoTexto& f, const EntidadDxf& e, int& handle) {
  EscritorDxf(f, kFormatoDxfSubclases).entidad(e);
  ++handle;
}

const std::string kModelo = "1F";  // model-space block record of the templates

// Every line of a template. One that cannot be opened ends the request after the opener's message.
std::vector<std::string> lee_plantilla(const std::string& ruta) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) detiene_programa();
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  return lineas;
}

// Opens the drawing for appending; a drawing that cannot be opened is removed (it can no longer
// be completed) and the request ends after the opener's message.
void abre_dibujo(TArchivoTexto& f, const std::string& dibujo) {
  abre_anadir(f, dibujo);
  if (f.abierto()) return;
  borra_fichero(dibujo);
  detiene_programa();
}

// Appends what `escribe` writes to the drawing and closes it; a failed write removes the drawing
// (escribe_o_descarta).
template <class Escritura>
void anade_al_dibujo(const std::string& dibujo, Escritura escribe) {
  TArchivoTexto f;
  abre_dibujo(f, dibujo);
  escribe_o_descarta(dibujo, f, [&] {
    escribe(f);
    f.cierra();
  });
}

// The geometry block of the dimension with handle `handle`: "*D" and the handle. The handles the
// block adds carry letters (the entity handles are decimal digits, the templates' ones two
// characters), so they meet no other handle of the drawing.
std::string nombre_bloque_cota(const std::string& handle) { return "*D" + handle; }

using Lineas = std::vector<std::string>;

// The groups of one dimension entity, as written by escribe_cota_dxf_acdb.
struct CotaEscrita {
  std::string handle, capa, bloque, texto;
  double x10 = 0, y10 = 0, x11 = 0, y11 = 0, x13 = 0, y13 = 0, x14 = 0, y14 = 0, z = 0;
  double rotacion = 0;
};

double real_de(const std::string& t) {
  try {
    return std::stod(t);
  } catch (const std::exception&) {
    return 0.0;
  }
}

// The dimensions among the entity lines [desde, hasta) of a drawing.
std::vector<CotaEscrita> cotas_escritas(const Lineas& l, std::size_t desde, std::size_t hasta) {
  std::vector<CotaEscrita> cotas;
  bool en_cota = false;
  for (std::size_t i = desde; i + 1 < hasta; i += 2) {
    const std::string codigo = recorta(l[i]);
    const std::string& v = l[i + 1];
    if (codigo == "0") {
      en_cota = v == "DIMENSION";
      if (en_cota) cotas.emplace_back();
      continue;
    }
    if (!en_cota) continue;
    CotaEscrita& c = cotas.back();
    if (codigo == "5") c.handle = v;
    else if (codigo == "8") c.capa = v;
    else if (codigo == "2") c.bloque = v;
    else if (codigo == "1") c.texto = v;
    else if (codigo == "10") c.x10 = real_de(v);
    else if (codigo == "20") c.y10 = real_de(v);
    else if (codigo == "30") c.z = real_de(v);
    else if (codigo == "11") c.x11 = real_de(v);
    else if (codigo == "21") c.y11 = real_de(v);
    else if (codigo == "13") c.x13 = real_de(v);
    else if (codigo == "23") c.y13 = real_de(v);
    else if (codigo == "14") c.x14 = real_de(v);
    else if (codigo == "24") c.y14 = real_de(v);
    else if (codigo == "53") c.rotacion = real_de(v);
  }
  std::erase_if(cotas, [](const CotaEscrita& c) { return c.bloque.empty() || c.handle.empty(); });
  return cotas;
}

// Height of the dimension text drawn in the geometry block (drawing units).
constexpr double kAlturaTextoCota = 0.25;

// The block record and the block of a dimension's geometry: the two extension lines, the
// dimension line and its text (the dimension's own text, else the measured length).
void bloque_de_cota(const CotaEscrita& c, const std::string& tabla, Lineas& registro,
                    Lineas& bloque) {
  const std::string h = c.handle;
  const std::string rec = "DA" + h;
  EscritorDxf r(registro, kFormatoDxfSubclases);
  r.texto(0, "BLOCK_RECORD");
  r.texto(5, rec);
  r.texto(330, tabla);
  r.texto(100, "AcDbSymbolTableRecord");
  r.texto(100, "AcDbBlockTableRecord");
  r.texto(2, c.bloque);

  EscritorDxf b(bloque, kFormatoDxfSubclases);
  // The block's own entities: owned by its record, on the dimension's layer.
  const auto del_bloque = [&](EntidadDxf e, const std::string& handle) {
    e.handle = handle;
    e.propietario = rec;
    e.capa = c.capa;
    b.entidad(e);
  };
  EntidadDxf inicio;
  inicio.tipo = "BLOCK";
  inicio.subclase("AcDbBlockBegin").texto(2, c.bloque).texto(70, "1");
  inicio.punto(10, punto_dxf(0.0, 0.0, 0.0)).texto(3, c.bloque).texto(1, "");
  del_bloque(inicio, "DB" + h);

  // The dimension line passes through (x10, y10) parallel to the measured points.
  const double dx = c.x14 - c.x13, dy = c.y14 - c.y13;
  const double largo = std::hypot(dx, dy);
  const double ux = largo > 0 ? dx / largo : 1.0, uy = largo > 0 ? dy / largo : 0.0;
  const double nx = -uy, ny = ux;
  const double desvio = (c.x10 - c.x13) * nx + (c.y10 - c.y13) * ny;
  const double ax = c.x13 + nx * desvio, ay = c.y13 + ny * desvio;
  const double bx = c.x14 + nx * desvio, by = c.y14 + ny * desvio;
  int k = 0;
  const auto linea = [&](double x1, double y1, double x2, double y2) {
    del_bloque(linea_dxf(punto_dxf(x1, y1, c.z), punto_dxf(x2, y2, c.z)),
               "DE" + h + std::to_string(k++));
  };
  linea(c.x13, c.y13, ax, ay);
  linea(c.x14, c.y14, bx, by);
  linea(ax, ay, bx, by);

  const double giro =
      c.rotacion != 0.0 ? c.rotacion : std::atan2(uy, ux) * 180.0 / std::numbers::pi;
  EntidadDxf texto;
  texto.tipo = "TEXT";
  texto.subclase("AcDbText").punto(10, punto_dxf(c.x11, c.y11, c.z)).real(40, kAlturaTextoCota);
  texto.texto(1, c.texto.empty() ? real_fijo_dxf(largo, 2) : c.texto).real(50, giro);
  texto.texto(72, "1").punto(11, punto_dxf(c.x11, c.y11, c.z));
  texto.subclase("AcDbText").texto(73, "0");
  del_bloque(texto, "DE" + h + std::to_string(k++));

  EntidadDxf fin;
  fin.tipo = "ENDBLK";
  fin.subclase("AcDbBlockEnd");
  del_bloque(fin, "DC" + h);
}

// Index of the group line `codigo`/`valor` (codes compared trimmed) from `desde`, or npos.
std::size_t busca_grupo(const Lineas& l, const std::string& codigo, const std::string& valor,
                        std::size_t desde, std::size_t hasta) {
  for (std::size_t i = desde; i + 1 < hasta; ++i)
    if (recorta(l[i]) == codigo && l[i + 1] == valor) return i;
  return std::string::npos;
}

// Adds the geometry block of every dimension of the drawing `l` (head, "ENTITIES", entities) to
// the head's block-record table and blocks section. A head without them is left as it is.
bool anade_bloques_de_cotas(Lineas& l) {
  const auto fin_cabecera = std::find(l.begin(), l.end(), std::string("ENTITIES"));
  if (fin_cabecera == l.end()) return false;
  const std::size_t entidades = static_cast<std::size_t>(fin_cabecera - l.begin()) + 1;
  const std::vector<CotaEscrita> cotas = cotas_escritas(l, entidades, l.size());
  if (cotas.empty()) return false;
  const std::size_t npos = std::string::npos;
  const std::size_t tabla = busca_grupo(l, "2", "BLOCK_RECORD", 0, entidades);
  if (tabla == npos || tabla + 3 >= entidades || recorta(l[tabla + 2]) != "5") return false;
  const std::size_t fin_tabla = busca_grupo(l, "0", "ENDTAB", tabla, entidades);
  const std::size_t bloques = busca_grupo(l, "2", "BLOCKS", tabla, entidades);
  if (fin_tabla == npos || bloques == npos) return false;
  const std::size_t fin_bloques = busca_grupo(l, "0", "ENDSEC", bloques, entidades);
  if (fin_bloques == npos) return false;
  Lineas registros, definiciones;
  for (const CotaEscrita& c : cotas) bloque_de_cota(c, l[tabla + 3], registros, definiciones);
  // The later position first, so the earlier one stays where it was found.
  l.insert(l.begin() + static_cast<long>(fin_bloques), definiciones.begin(), definiciones.end());
  l.insert(l.begin() + static_cast<long>(fin_tabla), registros.begin(), registros.end());
  return true;
}

}  // namespace

void escribe_circulo_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x, double y,
                              double z, double radio, const std::string& capa, int& handle) {
  EntidadDxf e = circulo_dxf(punto_dxf(x, y, z), real_dxf(radio));
  tipo_linea_acdb(cabeza_acdb(e, handle, kModelo, capa), estilo_linea, estilo_linea == 2);
  color_acdb(e, color);
  escribe_acdb(f, e, handle);
}

void escribe_texto_dxf_acdb(TArchivoTexto& f, const std::string& texto, int color, double x,
                            double y, double z, double rotacion, double altura,
                            const std::string& capa, const std::string& estilo, int& handle,
                            int justificacion_h, int justificacion_v) {
  EntidadDxf e;
  e.tipo = "TEXT";
  color_acdb(cabeza_acdb(e, handle, kModelo, capa), color);
  e.subclase("AcDbText").punto(10, punto_dxf(x, y, z)).real(40, altura).texto(1, texto);
  e.real(50, rotacion).texto(7, estilo).entero(72, justificacion_h);
  e.punto(11, punto_dxf(x, y, z)).subclase("AcDbText").entero(73, justificacion_v);
  escribe_acdb(f, e, handle);
}

EntidadDxf entidad_linea_dxf_acdb(int color, int estilo_linea, double x1, double y1, double z1,
                                  double x2, double y2, double z2, const std::string& capa,
                                  int handle) {
  EntidadDxf e = linea_dxf(punto_dxf(x1, y1, z1), punto_dxf(x2, y2, z2));
  tipo_linea_acdb(cabeza_acdb(e, handle, kModelo, capa), estilo_linea,
                  estilo_linea == 2 || estilo_linea == 3);
  color_acdb(e, color);
  return e;
}

void escribe_linea_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x1, double y1,
                            double z1, double x2, double y2, double z2, const std::string& capa,
                            int& handle) {
  escribe_acdb(f, entidad_linea_dxf_acdb(color, estilo_linea, x1, y1, z1, x2, y2, z2, capa, handle),
               handle);
}

void escribe_cota_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa, double x1,
                           double y1, double z1, double x2, double y2, double z2, double distancia,
                           const std::string& estilo_cota, const std::string& texto,
                           double rotacion_texto, int& handle) {
  const double angulo = angulo_vector(x2 - x1, y2 - y1);
  double xd, yd, xt, yt;
  if (std::fabs(x1 - x2) < 1e-5) {
    xd = x1 + distancia;
    yd = (y1 + y2) / 2.0;
    xt = xd;
    yt = y2;
  } else {
    xd = (x1 + x2) / 2.0 - distancia * std::sin(angulo);
    yd = (y1 + y2) / 2.0 + distancia * std::cos(angulo);
    xt = xd;
    yt = yd;
  }
  EntidadDxf e;
  e.tipo = "DIMENSION";
  color_acdb(cabeza_acdb(e, handle, kModelo, capa), color);
  e.subclase("AcDbDimension").texto(2, nombre_bloque_cota(std::to_string(handle)));
  e.punto(10, punto_dxf(xd, yd, z1)).punto(11, punto_dxf(xt, yt, z1));
  e.texto(70, "1").texto(71, "5").texto(3, estilo_cota);
  if (!texto.empty()) e.texto(1, texto);
  e.real(53, rotacion_texto == -99.0 ? 0.0 : rotacion_texto);
  e.subclase("AcDbAlignedDimension")
      .punto(13, punto_dxf(x1, y1, z1))
      .punto(14, punto_dxf(x2, y2, z2));
  e.real(50, angulo * 180.0 / std::numbers::pi);
  escribe_acdb(f, e, handle);
}

void escribe_polilinea_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa,
                                const std::string& tipo_linea, int& handle, int& handle_polilinea) {
  handle_polilinea = handle;
  EntidadDxf e;
  e.tipo = "POLYLINE";
  cabeza_acdb(e, handle, kModelo, capa).tipo_linea = tipo_linea;
  color_acdb(e, color);
  e.subclase("AcDb3dPolyline").punto(10, punto_dxf(0.0, 0.0, 0.0)).texto(70, "8");
  escribe_acdb(f, e, handle);
}

void escribe_vertice_dxf_acdb(TArchivoTexto& f, int handle_polilinea, const std::string& capa,
                              double x, double y, double z, int& handle) {
  EntidadDxf e;
  e.tipo = "VERTEX";
  cabeza_acdb(e, handle, std::to_string(handle_polilinea), capa);
  e.subclase("AcDbVertex").subclase("AcDb3dPolylineVertex").punto(10, punto_dxf(x, y, z));
  e.texto(70, "32");
  escribe_acdb(f, e, handle);
}

void escribe_seqend_dxf_acdb(TArchivoTexto& f, const std::string& capa, int& handle,
                             int handle_polilinea) {
  EntidadDxf e;
  e.tipo = "SEQEND";
  cabeza_acdb(e, handle, std::to_string(handle_polilinea), capa);
  escribe_acdb(f, e, handle);
}

void escribe_lwpolilinea_dxf_acdb(TArchivoTexto& f, int num_vertices, int color,
                                  const std::string& capa, const std::string& tipo_linea,
                                  int& handle, int& handle_polilinea) {
  handle_polilinea = handle;
  EntidadDxf e;
  e.tipo = "LWPOLYLINE";
  cabeza_acdb(e, handle, kModelo, capa).tipo_linea = tipo_linea;
  color_acdb(e, color);
  e.subclase("AcDbPolyline").entero(90, num_vertices).texto(70, "0");
  escribe_acdb(f, e, handle);
}

void escribe_vertice_lw_dxf_acdb(TArchivoTexto& f, double x, double y, double bulge, int& handle) {
  EscritorDxf d(f, kFormatoDxfSubclases);
  d.real(10, x);
  d.real(20, y);
  d.real(42, bulge);
  ++handle;
}

// ---------------------------------------------------------------------------------------------

bool TArchivoDib::es_dxf() const {
  if (Tipo.size() < 3) return false;
  for (int i = 0; i < 3; ++i) {
    const char c = Tipo[static_cast<std::size_t>(i)];
    const char esperado = "DXF"[i];
    if (c != esperado && c != esperado - 'A' + 'a') return false;
  }
  return true;
}

void TArchivoDib::AbreDXF() {
  PlantillaCabecera = CarpetaPrograma + "\\RUdCab.DXF";
  PlantillaFinal = CarpetaPrograma + "\\RUdFinal.DXF";
  // Both templates are read before the drawing is created: a missing one leaves the file as it
  // was (no empty drawing, an older drawing kept).
  const std::vector<std::string> cabecera = lee_plantilla(PlantillaCabecera);
  lee_plantilla(PlantillaFinal);
  TArchivoTexto salida;
  crea_archivo(salida, NombreArchivo);
  if (!salida.abierto()) detiene_programa();
  escribe_o_descarta(NombreArchivo, salida, [&] {
    for (const std::string& linea : cabecera) salida.escribe_linea(linea);
    salida.escribe_linea("ENTITIES");
    salida.cierra();
  });
}

void TArchivoDib::DibujaPolilinea(const TReales& x, const TReales& y, const TReales& tercero,
                                  int color, const std::string& tipo_linea,
                                  const std::string& capa, int& handle, bool tres_d) {
  if (!es_dxf()) return;
  if (!tres_d) {
    DibujaPolilineaLW(x, y, tercero, color, tipo_linea, capa, handle);
    return;
  }
  const int n = x.longitud();
  // Arrays shorter than x end the request before anything is written.
  if (n > 0) {
    (void)y[n - 1];
    (void)tercero[n - 1];
  }
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    int handle_polilinea = 0;
    escribe_polilinea_dxf_acdb(f, color, capa, tipo_linea, handle, handle_polilinea);
    for (int i = 0; i < n; ++i)
      escribe_vertice_dxf_acdb(f, handle_polilinea, capa, x[i], y[i], tercero[i], handle);
    escribe_seqend_dxf_acdb(f, capa, handle, handle_polilinea);
  });
}

void TArchivoDib::DibujaPolilineaLW(const TReales& x, const TReales& y, const TReales& bulges,
                                    int color, const std::string& tipo_linea,
                                    const std::string& capa, int& handle) {
  if (!es_dxf()) return;
  const int n = x.longitud();
  const bool con_bulges = !bulges.empty();
  if (n > 0) {
    (void)y[n - 1];
    if (con_bulges) (void)bulges[n - 1];
  }
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    int handle_polilinea = 0;
    escribe_lwpolilinea_dxf_acdb(f, n, color, capa, tipo_linea, handle, handle_polilinea);
    for (int i = 0; i < n; ++i)
      escribe_vertice_lw_dxf_acdb(f, x[i], y[i], con_bulges ? bulges[i] : 0.0, handle);
  });
}

void TArchivoDib::DibujaCirculo(int color, const std::string& /*tipo_linea*/,
                                const std::string& capa, int& handle, double x, double y,
                                double z, double radio) {
  if (!es_dxf()) return;
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    escribe_circulo_dxf_acdb(f, color, 1, x, y, z, radio, capa, handle);
  });
}

void TArchivoDib::DibujaCota(int color, const std::string& /*tipo_linea*/, double x1, double y1,
                             double z1, double x2, double y2, double z2, double distancia,
                             const std::string& capa, const std::string& estilo_cota, int& handle,
                             const std::string& texto, double rotacion) {
  if (!es_dxf()) return;
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& f) {
    escribe_cota_dxf_acdb(f, color, capa, x1, y1, z1, x2, y2, z2, distancia, estilo_cota, texto,
                          rotacion, handle);
  });
}

void TArchivoDib::CierraDXF() {
  if (!existe_archivo(NombreArchivo)) return;
  // A drawing that cannot be given its tail is not a drawing: it goes, after the message.
  std::vector<std::string> final;
  try {
    final = lee_plantilla(PlantillaFinal);
  } catch (const ErrorPeticion&) {
    borra_fichero(NombreArchivo);
    throw;
  }
  // The dimensions drawn get their geometry blocks in the head, so that a reader keeps them.
  std::vector<std::string> dibujo;
  try {
    dibujo = lee_plantilla(NombreArchivo);
  } catch (const ErrorPeticion&) {
    borra_fichero(NombreArchivo);
    throw;
  }
  if (anade_bloques_de_cotas(dibujo)) {
    TArchivoTexto salida;
    crea_archivo(salida, NombreArchivo);
    if (!salida.abierto()) {
      borra_fichero(NombreArchivo);
      detiene_programa();
    }
    escribe_o_descarta(NombreArchivo, salida, [&] {
      for (const std::string& linea : dibujo) salida.escribe_linea(linea);
      for (const std::string& linea : final) salida.escribe_linea(linea);
      salida.cierra();
    });
    return;
  }
  anade_al_dibujo(NombreArchivo, [&](TArchivoTexto& salida) {
    for (const std::string& linea : final) salida.escribe_linea(linea);
  });
}
