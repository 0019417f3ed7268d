// The reinforced-concrete rectangle "REC1" (each layer of reinforcement smeared into a strip of
// steel 0.01 deep of the same area) and the stack of rectangular steel parts, given by arrays or
// read from the marked lines of a text table.

#include "section/secciones_armadas.hpp"

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "section/seccion.hpp"

namespace {

constexpr double kCantoCapa = 0.01;  // depth of the strip that stands for a layer of bars

// Sets part n as one rectangle of the given top level, width and depth, of law `ley`. What the
// part may hold of an earlier kind (bars, a plate) is cleared, so that it does not reach the
// limits or the integration of the new rectangle.
void fija_rectangulo(seccion& s, int n, double ysup, double ancho, double canto, int ley) {
  parte& p = s.partes[n];
  p.tipo = u'T';
  p.num_trapecios = 1;
  p.ysup = ysup;
  p.b_sup[1] = ancho;
  p.b_inf[1] = ancho;
  p.canto[1] = canto;
  p.ley = ley;
  p.num_barras = 0;
  p.es_chapa = false;
}

// The part takes part in every computation, without imposed deformations.
void activa_sin_deformaciones(parte& p) {
  p.inactiva = false;
  p.predef_eps = 0.0;
  p.predef_curv = 0.0;
  p.def_adic_eps = 0.0;
  p.def_adic_curv = 0.0;
}

}  // namespace

void TSeccion::CreaRectangularArmada(bool sargin, const std::string& sufijo, double b, double h,
                                     double recubrimiento, double As1, double fck, double fyk,
                                     double gamma_s, double gamma_c, double As2) {
  PuntosComoConstruidos();
  datos.tipo = "REC1";
  datos.num_partes = As2 != 0.0 ? 3 : 2;
  fija_rectangulo(datos, 1, 0.0, b, h, 1);
  fija_rectangulo(datos, 2, recubrimiento - kCantoCapa / 2.0, As1 / kCantoCapa, kCantoCapa, 2);
  if (As2 != 0.0)
    fija_rectangulo(datos, 3, h - recubrimiento - kCantoCapa / 2.0, As2 / kCantoCapa, kCantoCapa,
                    2);

  // Both laws are named afresh from their strengths: a name left from an earlier section would
  // write the new law over another material's file.
  materiales.leyes[1].nombre.clear();
  if (sargin)
    materiales.DefineHormigonSargin(1, false, fck, gamma_c, 1.0, 1.0, 13, sufijo);
  else
    materiales.DefineHormigonParabolaRectangulo(1, sufijo, fck, gamma_c, 1.0);
  materiales.leyes[2].nombre.clear();
  materiales.DefineAceroArmaduraB(2, sufijo, 200000.0, fyk / gamma_s, 10.0, 1.0);

  for (int i = 1; i <= datos.num_partes; ++i) {
    GeneraPuntosParte(i);
    parte& p = datos.partes[i];
    p.material = materiales.leyes[p.ley].nombre;
    p.archivo_material = p.material + ".MAT";
    activa_sin_deformaciones(p);
  }

  materiales.EscribeMaterial(1);
  materiales.EscribeMaterial(2);
}

void TSeccion::CreaSeccionTrapecios(int n, const TReales& anchos, const TReales& cantos,
                                    const TReales& ysups, const TReales& desplazamientos,
                                    double fyk, double gamma_s) {
  // Refused before anything changes: a stack that does not fit the section's 50 parts, or
  // arrays shorter than the stack.
  if (n < 0 || n > kMaxPartes) lanza_fuera_de_rango(n, 0, kMaxPartes);
  for (const TReales* a : {&anchos, &cantos, &ysups, &desplazamientos})
    if (a->longitud() < n) lanza_fuera_de_rango(n - 1, 0, a->longitud() - 1);

  PuntosComoConstruidos();
  datos.num_partes = n;
  for (int i = 1; i <= n; ++i) {
    const int k = i - 1;
    fija_rectangulo(datos, i, ysups[k], anchos[k], cantos[k], 1);
    materiales.DefineAceroArmaduraB(1, "", 200000.0, fyk / gamma_s, 10.0, 1.0);
    GeneraPuntosParte(i);
    parte& p = datos.partes[i];
    for (int j = 1; j <= p.num_puntos; ++j) p.z[j] += desplazamientos[k];
    activa_sin_deformaciones(p);
  }
}

bool lee_tabla_trapecios(const std::string& archivo, const std::string& marca, char separador,
                         TTablaTrapecios& tabla) {
  tabla = TTablaTrapecios{};
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return false;
  auto campo_real = [](const std::string& texto) {
    double valor = 0.0;
    bool ok = false;
    lee_real_flag(texto, valor, ok);
    return ok ? valor : 0.0;
  };
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (!contiene(linea, marca)) continue;
    TCampos campos;
    int num = 0;
    separa_campos(linea, separador, num, campos);
    tabla.anchos.push_back(campo_real(campos[1]));
    tabla.cantos.push_back(campo_real(campos[2]));
    tabla.ysups.push_back(campo_real(campos[3]));
    tabla.desplazamientos.push_back(campo_real(campos[4]));
  }
  f.cierra();
  return true;
}

void TSeccion::LeeSeccionTrapecios(const std::string& archivo, const std::string& marca,
                                   char separador) {
  TTablaTrapecios tabla;
  // A file that cannot be opened has been reported; the section stays as it was.
  if (!lee_tabla_trapecios(archivo, marca, separador, tabla)) return;
  CreaSeccionTrapecios(tabla.num_filas(), tabla.anchos, tabla.cantos, tabla.ysups,
                       tabla.desplazamientos, 355.0, 1.1);
}
