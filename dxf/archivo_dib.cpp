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
#include "dxf/grupos_dxf.hpp"

namespace {

// One group: its code right-aligned in three characters, then its value, each on its own line.
void grupo(TArchivoTexto& f, int codigo, const std::string& valor) {
  escribe_grupo_dxf(f, formatea_fijo(codigo, 0, 3), valor);
}

void grupo_real(TArchivoTexto& f, int codigo, double valor) {
  grupo(f, codigo, real_fijo_dxf(valor, 5));
}

void grupo_entero(TArchivoTexto& f, int codigo, int valor) {
  grupo(f, codigo, std::to_string(valor));
}

void grupo_color(TArchivoTexto& f, int color) {
  if (color != SIN_COLOR_DXF) grupo_entero(f, 62, color);
}

// A point: its x, y and z under `codigo`, `codigo` + 10 and `codigo` + 20 (10/20/30, 11/21/31 ...).
void grupo_punto(TArchivoTexto& f, int codigo, double x, double y, double z) {
  grupo_real(f, codigo, x);
  grupo_real(f, codigo + 10, y);
  grupo_real(f, codigo + 20, z);
}

// The line type, with the line-type scale 0.1 when `con_escala`.
void grupo_tipo_linea(TArchivoTexto& f, const char* tipo, bool con_escala) {
  grupo(f, 6, tipo);
  if (con_escala) grupo(f, 48, "0.1");
}

// Entity type, handle, owner, the common subclass and the layer.
void cabecera_entidad(TArchivoTexto& f, const std::string& tipo, int handle,
                      const std::string& propietario, const std::string& capa) {
  grupo(f, 0, tipo);
  grupo_entero(f, 5, handle);
  grupo(f, 330, propietario);
  grupo(f, 100, "AcDbEntity");
  grupo(f, 8, capa);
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

void anade_grupo(Lineas& l, int codigo, const std::string& valor) {
  l.push_back(formatea_fijo(codigo, 0, 3));
  l.push_back(valor);
}
void anade_real(Lineas& l, int codigo, double valor) {
  anade_grupo(l, codigo, real_fijo_dxf(valor, 5));
}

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
  anade_grupo(registro, 0, "BLOCK_RECORD");
  anade_grupo(registro, 5, rec);
  anade_grupo(registro, 330, tabla);
  anade_grupo(registro, 100, "AcDbSymbolTableRecord");
  anade_grupo(registro, 100, "AcDbBlockTableRecord");
  anade_grupo(registro, 2, c.bloque);

  anade_grupo(bloque, 0, "BLOCK");
  anade_grupo(bloque, 5, "DB" + h);
  anade_grupo(bloque, 330, rec);
  anade_grupo(bloque, 100, "AcDbEntity");
  anade_grupo(bloque, 8, c.capa);
  anade_grupo(bloque, 100, "AcDbBlockBegin");
  anade_grupo(bloque, 2, c.bloque);
  anade_grupo(bloque, 70, "1");
  anade_real(bloque, 10, 0.0);
  anade_real(bloque, 20, 0.0);
  anade_real(bloque, 30, 0.0);
  anade_grupo(bloque, 3, c.bloque);
  anade_grupo(bloque, 1, "");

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
    anade_grupo(bloque, 0, "LINE");
    anade_grupo(bloque, 5, "DE" + h + std::to_string(k++));
    anade_grupo(bloque, 330, rec);
    anade_grupo(bloque, 100, "AcDbEntity");
    anade_grupo(bloque, 8, c.capa);
    anade_grupo(bloque, 100, "AcDbLine");
    anade_real(bloque, 10, x1);
    anade_real(bloque, 20, y1);
    anade_real(bloque, 30, c.z);
    anade_real(bloque, 11, x2);
    anade_real(bloque, 21, y2);
    anade_real(bloque, 31, c.z);
  };
  linea(c.x13, c.y13, ax, ay);
  linea(c.x14, c.y14, bx, by);
  linea(ax, ay, bx, by);

  const double giro =
      c.rotacion != 0.0 ? c.rotacion : std::atan2(uy, ux) * 180.0 / std::numbers::pi;
  anade_grupo(bloque, 0, "TEXT");
  anade_grupo(bloque, 5, "DE" + h + std::to_string(k++));
  anade_grupo(bloque, 330, rec);
  anade_grupo(bloque, 100, "AcDbEntity");
  anade_grupo(bloque, 8, c.capa);
  anade_grupo(bloque, 100, "AcDbText");
  anade_real(bloque, 10, c.x11);
  anade_real(bloque, 20, c.y11);
  anade_real(bloque, 30, c.z);
  anade_real(bloque, 40, kAlturaTextoCota);
  anade_grupo(bloque, 1, c.texto.empty() ? real_fijo_dxf(largo, 2) : c.texto);
  anade_real(bloque, 50, giro);
  anade_grupo(bloque, 72, "1");
  anade_real(bloque, 11, c.x11);
  anade_real(bloque, 21, c.y11);
  anade_real(bloque, 31, c.z);
  anade_grupo(bloque, 100, "AcDbText");
  anade_grupo(bloque, 73, "0");

  anade_grupo(bloque, 0, "ENDBLK");
  anade_grupo(bloque, 5, "DC" + h);
  anade_grupo(bloque, 330, rec);
  anade_grupo(bloque, 100, "AcDbEntity");
  anade_grupo(bloque, 8, c.capa);
  anade_grupo(bloque, 100, "AcDbBlockEnd");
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
  cabecera_entidad(f, "CIRCLE", handle, kModelo, capa);
  grupo_tipo_linea(f, estilo_linea == 2 ? "TRAZOS" : "CONTINUOUS", estilo_linea == 2);
  grupo_color(f, color);
  grupo(f, 100, "AcDbCircle");
  grupo_punto(f, 10, x, y, z);
  grupo_real(f, 40, radio);
  ++handle;
}

void escribe_texto_dxf_acdb(TArchivoTexto& f, const std::string& texto, int color, double x,
                            double y, double z, double rotacion, double altura,
                            const std::string& capa, const std::string& estilo, int& handle,
                            int justificacion_h, int justificacion_v) {
  cabecera_entidad(f, "TEXT", handle, kModelo, capa);
  grupo_color(f, color);
  grupo(f, 100, "AcDbText");
  grupo_punto(f, 10, x, y, z);
  grupo_real(f, 40, altura);
  grupo(f, 1, texto);
  grupo_real(f, 50, rotacion);
  grupo(f, 7, estilo);
  grupo_entero(f, 72, justificacion_h);
  grupo_punto(f, 11, x, y, z);
  grupo(f, 100, "AcDbText");
  grupo_entero(f, 73, justificacion_v);
  ++handle;
}

void escribe_linea_dxf_acdb(TArchivoTexto& f, int color, int estilo_linea, double x1, double y1,
                            double z1, double x2, double y2, double z2, const std::string& capa,
                            int& handle) {
  cabecera_entidad(f, "LINE", handle, kModelo, capa);
  grupo_tipo_linea(f, estilo_linea == 2 ? "TRAZOS" : "CONTINUOUS",
                   estilo_linea == 2 || estilo_linea == 3);
  grupo_color(f, color);
  grupo(f, 100, "AcDbLine");
  grupo_punto(f, 10, x1, y1, z1);
  grupo_punto(f, 11, x2, y2, z2);
  ++handle;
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
  cabecera_entidad(f, "DIMENSION", handle, kModelo, capa);
  grupo_color(f, color);
  grupo(f, 100, "AcDbDimension");
  grupo(f, 2, nombre_bloque_cota(std::to_string(handle)));
  grupo_punto(f, 10, xd, yd, z1);
  grupo_punto(f, 11, xt, yt, z1);
  grupo(f, 70, "1");
  grupo(f, 71, "5");
  grupo(f, 3, estilo_cota);
  if (!texto.empty()) grupo(f, 1, texto);
  grupo_real(f, 53, rotacion_texto == -99.0 ? 0.0 : rotacion_texto);
  grupo(f, 100, "AcDbAlignedDimension");
  grupo_punto(f, 13, x1, y1, z1);
  grupo_punto(f, 14, x2, y2, z2);
  grupo_real(f, 50, angulo * 180.0 / std::numbers::pi);
  ++handle;
}

void escribe_polilinea_dxf_acdb(TArchivoTexto& f, int color, const std::string& capa,
                                const std::string& tipo_linea, int& handle, int& handle_polilinea) {
  handle_polilinea = handle;
  cabecera_entidad(f, "POLYLINE", handle, kModelo, capa);
  grupo(f, 6, tipo_linea);
  grupo_color(f, color);
  grupo(f, 100, "AcDb3dPolyline");
  grupo_punto(f, 10, 0.0, 0.0, 0.0);
  grupo(f, 70, "8");
  ++handle;
}

void escribe_vertice_dxf_acdb(TArchivoTexto& f, int handle_polilinea, const std::string& capa,
                              double x, double y, double z, int& handle) {
  cabecera_entidad(f, "VERTEX", handle, std::to_string(handle_polilinea), capa);
  grupo(f, 100, "AcDbVertex");
  grupo(f, 100, "AcDb3dPolylineVertex");
  grupo_punto(f, 10, x, y, z);
  grupo(f, 70, "32");
  ++handle;
}

void escribe_seqend_dxf_acdb(TArchivoTexto& f, const std::string& capa, int& handle,
                             int handle_polilinea) {
  cabecera_entidad(f, "SEQEND", handle, std::to_string(handle_polilinea), capa);
  ++handle;
}

void escribe_lwpolilinea_dxf_acdb(TArchivoTexto& f, int num_vertices, int color,
                                  const std::string& capa, const std::string& tipo_linea,
                                  int& handle, int& handle_polilinea) {
  handle_polilinea = handle;
  cabecera_entidad(f, "LWPOLYLINE", handle, kModelo, capa);
  grupo(f, 6, tipo_linea);
  grupo_color(f, color);
  grupo(f, 100, "AcDbPolyline");
  grupo_entero(f, 90, num_vertices);
  grupo(f, 70, "0");
  ++handle;
}

void escribe_vertice_lw_dxf_acdb(TArchivoTexto& f, double x, double y, double bulge, int& handle) {
  grupo_real(f, 10, x);
  grupo_real(f, 20, y);
  grupo_real(f, 42, bulge);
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
