// The section written into a DXF drawing.

#include "section/dxf_seccion.hpp"

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "dxf/archivo_dib.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"

namespace {

// Every point and bar of every part turns: a bar part may hold more bars than points.
void gira_partes(seccion& s, double angulo, double yc, double zc) {
  for (int i = 1; i <= s.num_partes; ++i) {
    parte& p = s.partes[i];
    gira_puntos_poligono(puntos_guardados_parte(p), p.y, p.z, yc, zc, angulo);
  }
}

bool es_fila_de_barras(const parte& p) { return p.tipo == u'P' || p.tipo == u'p'; }

}  // namespace

void EscribeDxf(TSeccion& sec, TArchivoDib& Dibujo, int Color, double DesplazamientoY,
                double DesplazamientoZ, const std::string& Capa, int& Contador, double EscalaY,
                int /*NoUsado*/, bool ConBarras, double Angulo, double CentroY, double CentroZ) {
  seccion& s = sec.datos;
  gira_partes(s, Angulo, CentroY, CentroZ);
  // The section is turned back whatever happens while it is written.
  struct Restaura {
    seccion& s;
    double angulo, yc, zc;
    ~Restaura() { gira_partes(s, -angulo, yc, zc); }
  } restaura{s, Angulo, CentroY, CentroZ};

  for (int i = 1; i <= s.num_partes; ++i) {
    const parte& p = s.partes[i];
    const int c = Color != -1 ? Color : p.color;
    const std::string tipo_linea = p.color != 0 ? p.capa : "CONTINUOUS";
    if (es_fila_de_barras(p)) {
      if (!ConBarras) continue;
      for (int j = 1; j <= p.num_barras; ++j)
        Dibujo.DibujaCirculo(c, tipo_linea, Capa, Contador, DesplazamientoY + p.y[j],
                             DesplazamientoZ - p.z[j], 0.0, p.diametro / 2.0);
    } else if (p.num_puntos > 1) {
      TReales x(p.num_puntos), y(p.num_puntos), z(p.num_puntos, 0.0);
      for (int k = 1; k <= p.num_puntos; ++k) {
        x[k - 1] = EscalaY * p.y[k] + DesplazamientoY;
        y[k - 1] = DesplazamientoZ - p.z[k];
      }
      Dibujo.DibujaPolilinea(x, y, z, c, tipo_linea, Capa, Contador, true);
    }
  }
}

std::string EscribeDxfSeccion(TSeccion& sec, const std::string& nombre) {
  TArchivoDib dibujo;
  dibujo.NombreArchivo = sec.carpeta_seccion + nombre + ".dxf";
  dibujo.Tipo = "DXF";
  dibujo.AbreDXF();
  try {
    int contador = 1000;
    EscribeDxf(sec, dibujo, 1, 0.0, 0.0, "SECCIONES", contador, 1.0, 0, true, 0.0, 0.0, 0.0);
    dibujo.CierraDXF();
  } catch (const ErrorPeticion&) {
    // A section that cannot be written whole leaves no half drawing.
    borra_fichero(dibujo.NombreArchivo);
    throw;
  }
  return dibujo.NombreArchivo;
}
