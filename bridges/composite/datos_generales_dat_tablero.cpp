// First general-data listing of the composite bridge.

#include "bridges/composite/datos_generales_dat_tablero.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bridges/composite/carro_km.hpp"
#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/listado_datos_generales.hpp"
#include "bridges/composite/listados_coeficientes.hpp"
#include "bridges/composite/listados_parametros.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

constexpr int kModuloGeneracion = 1;  // "Generación Modelo de Cálculo"
constexpr int kSangria = 5;
constexpr int kDimensionesSeccionTipo = 7;  // dimensions 2 to 8 of a code-1 section type

// Margin, 74 "_" and the line end.
void separador(TArchivoTexto& f) {
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
}

void linea(TArchivoTexto& f, const std::string& texto) {
  escribe_sangria_zevu(f);
  f.escribe_linea(texto);
}

void vacias(TArchivoTexto& f, int n) {
  for (int i = 0; i < n; ++i) f.escribe_linea();
}

void cabecera_listado(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloGeneracion, kSangria);
}

// A form feed on its own line, the listing header and two empty lines.
void fin_pagina(TArchivoTexto& f) {
  f.escribe_linea("\f");
  cabecera_listado(f);
  vacias(f, 2);
}

// A table's title and its empty line.
void titulo(TArchivoTexto& f, const std::string& texto) {
  linea(f, texto);
  f.escribe_linea();
}

std::string real(double x, int ancho, int decimales = 2) {
  return formatea_fijo(x, decimales, ancho);
}
std::string entero(int n, int ancho = 1) { return formatea_fijo(n, 0, ancho); }

// The vehicle kind of the CPA file's **CARRO block, by the first character of its next line.
void muestra_tipo_carro(SalidaEstado* estado) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoCpa);
  cabecera("**CARRO", f, "RUD.LOG");
  const std::string l = f.lee_linea();
  f.cierra();
  const char c = l.empty() ? ' ' : l[0];
  std::string texto;
  if (c == 'A' || c == 'a')
    texto = "Tipo de Carro: COMPATIBLE (AASHTO)";
  else if (c == 'E' || c == 'e')
    texto = "Tipo de Carro: EXCLUYENTE";
  if (texto.empty()) return;
  if (estado != nullptr) estado->muestra_estado(texto);
  procesa_mensajes_pendientes();
}

void datos_generales(TArchivoTexto& f) {
  titulo(f, "DATOS GENERALES");
  linea(f, "No. Vanos: " + entero(NumeroVanos));
  f.escribe_linea();
  separador(f);
  const bool muchos = NumeroVanos > 10;
  linea(f, muchos ? "Vano         Luz         vanos_sin_sc" : "Vano         Luz");
  linea(f, "             [m]");
  separador(f);
  for (int s = 1; s <= NumeroVanos; ++s) {
    std::string t = " " + entero(s, 2) + std::string(8, ' ') + real(LongitudVano[s], 7);
    if (muchos && s <= kMaxVanoSinSobrecarga && VanosSinSobrecarga[s]) t += "           x";
    linea(f, t);
  }
  f.escribe_linea();
  fin_pagina(f);
}

// The phase of a bar of the phase table (deck bars 1.., pier bars 1001.., abutment bars 2001 and
// 2002) as asigna_fase_barras left it; 0 for a bar it gives no phase.
int fase_de_barra(int b) {
  const int n = NumeroVanos * DivisionesVano;
  int k = 0;
  if (b >= 1 && b <= n)
    k = b;
  else if (b > 1000 && b <= 1000 + NumeroVanos)
    k = n + b - 1000;
  else if (b == 2001 || b == 2002)
    k = n + NumeroVanos + b - 2000;
  return k >= 1 && k <= kMaxBarrasFaseTablero + 1 ? FaseBarra[k] : 0;
}

// Casting dates and blocks of bars per phase; tensioning dates with the families tensioned; per
// phase, every block of the phases so far with its age at the phase's tensioning and the
// strength factor of that age.
void datos_proceso_constructivo(TArchivoTexto& f) {
  const proceso_losa& pc = ProcesoConstructivoTablero;
  titulo(f, "DATOS PROCESO CONSTRUCTIVO");
  linea(f, "No. Fases:" + entero(pc.num_fases, 8));
  f.escribe_linea();

  separador(f);
  linea(f, "Fase         fecha horm.           barras nuevas  ");
  linea(f, "               [días]            ");
  separador(f);
  f.escribe_linea();
  for (int p = 1; p <= pc.num_fases; ++p) {
    const std::string fase = " " + entero(p, 2) + std::string(8, ' ');
    const std::string fecha = real(pc.fecha_hormigonado[p], 10);
    if (pc.num_bloques[p] == 0) linea(f, fase + fecha);
    for (int b = 1; b <= pc.num_bloques[p]; ++b)
      linea(f, (b == 1 ? fase + fecha : std::string(21, ' ')) + entero(pc.barra_inicial[p][b], 20) +
                   ".." + entero(pc.barra_final[p][b]));
    f.escribe_linea();
  }

  f.escribe_linea();
  separador(f);
  linea(f, "Fase         fecha tesado      familia tesada (%Ft)  ");
  linea(f, "               [días]                                ");
  separador(f);
  for (int p = 1; p <= pc.num_fases; ++p) {
    std::string fila = " " + entero(p, 2) + std::string(8, ' ') + real(pc.fecha_tesado[p], 10);
    bool primera = true;
    for (int k = 1; k <= NumeroFamiliasPretensado; ++k) {
      const familia_pretensado_tablero& fam = FamiliasPretensado[k];
      for (int e = 1; e <= fam.numero_etapas; ++e) {
        if (fam.fase_etapa[e] != p) continue;
        if (!primera) fila = std::string(21, ' ');
        linea(f, fila + entero(k, 17) + " (" + real(fam.porcentaje_etapa[e] * 100.0, 1, 0) + "%)");
        primera = false;
      }
    }
    if (primera) linea(f, fila);
  }

  vacias(f, 2);
  separador(f);
  linea(f, "Fase         barras act         Edad al tesar (j)     fckj/fck28 ");
  linea(f, "                                    [días]             ");
  separador(f);
  for (int p = 1; p <= pc.num_fases; ++p) {
    const std::string fase = " " + entero(p, 2) + std::string(8, ' ');
    bool primera = true;
    for (int q = 1; q <= p; ++q)
      for (int b = 1; b <= pc.num_bloques[q]; ++b) {
        const int primera_barra = pc.barra_inicial[q][b];
        // A block whose concrete is not cast when the phase is tensioned (its phase comes later,
        // or it has none) has gained no strength: its age is not positive and its factor 0.
        const int activa = fase_de_barra(primera_barra);
        const double edad = activa >= 1 && activa <= pc.num_fases
                                ? pc.fecha_tesado[p] - pc.fecha_hormigonado[activa]
                                : 0.0;
        const double factor = edad > 0.0 ? alfa_fc(edad) : 0.0;
        linea(f, (primera ? fase : std::string(11, ' ')) + entero(primera_barra, 7) + ".." +
                     entero(pc.barra_final[q][b], 4) + real(edad, 18) + real(factor, 21));
        primera = false;
      }
    // A phase with no block so far still ends its row.
    if (primera) linea(f, fase);
    f.escribe_linea();
  }
  fin_pagina(f);
}

// Code 1: the seven dimensions of every section type, read again from **SECCIONES_TIPO, and the
// section placing; code 2: the heads of the three parameter tables; any other code: nothing.
void datos_secciones_tipo(TArchivoTexto& f) {
  if (CodigoDefSecciones == 1) {
    std::vector<std::array<double, kDimensionesSeccionTipo>> tipos;
    lee_bloque_tablero(ArchivoDatos, "**SECCIONES_TIPO", [&](TArchivoTexto& d) {
      d.salta_linea();
      for (int t = 1; t <= NumeroSeccionesTipo; ++t) {
        std::array<double, kDimensionesSeccionTipo> v{};
        for (double& x : v) x = d.lee_real();
        d.salta_linea();
        tipos.push_back(v);
      }
    });
    titulo(f, "DATOS SECCIONES TIPO TABLERO:");
    separador(f);
    f.escribe_linea();
    linea(f, "Tipo      2      3      4      5      6      7      8 ");
    linea(f, "         [m]    [m]    [m]    [m]    [m]    [m]    [m] ");
    separador(f);
    f.escribe_linea();
    int t = 0;
    for (const auto& v : tipos) {
      std::string fila = entero(++t, 2) + std::string(4, ' ');
      for (double x : v) fila += real(x, 7);
      linea(f, fila);
    }
    vacias(f, 2);
    titulo(f, "SITUACION DE SECCIONES TIPO DEL TABLERO:");
    // The deck model keeps no section placing of its own.
    linea(f, "No. de Situaciones de Secciones Tipo: " + entero(0, 3));
    f.escribe_linea();
    separador(f);
    linea(f, "  Cota         Sección Tipo:");
    linea(f, "   [m]");
    separador(f);
    f.escribe_linea();
    vacias(f, 2);
    f.escribe_linea("\f");
  } else if (CodigoDefSecciones == 2) {
    titulo(f, "DATOS SECCIONES TIPO TABLERO:");
    // The deck model keeps no section parameters: the heads stand without rows.
    escribe_cabecera_parametros_constantes(f);
    escribe_cabecera_parametros_parabolicos(f);
    escribe_cabecera_parametros_deducidos(f);
  }
  fin_pagina(f);
}

// Void types with their holes (kind, x, y, "L o R", l, h), then the voided stretches.
void datos_aligeramientos(TArchivoTexto& f) {
  titulo(f, "DATOS ALIGERAMIENTOS TIPO:");
  linea(f, "No. de Aligeramientos Tipo: " + entero(NumeroAligeramientosTipo, 3));
  f.escribe_linea();
  for (int v = 1; v <= NumeroAligeramientosTipo; ++v) {
    const auto& a = AligeramientosTipo[v];
    linea(f, "Aligeramiento Tipo " + entero(v) + "    No. de Huecos: " + real(a[1], 2, 0));
    f.escribe_linea();
    separador(f);
    linea(f, "Hueco Tipo       x       y     L o R     l       h");
    linea(f, "                [m]     [m]     [m]     [m]     [m]");
    separador(f);
    linea(f, "");
    // The count as stored (a real), bounded before it becomes an integer.
    const int huecos = a[1] >= 1.0 ? static_cast<int>(std::min<double>(a[1], kMaxHuecosAligeramiento)) : 0;
    for (int k = 1; k <= huecos; ++k) {
      const int base = 6 * (k - 1) + 1;
      std::string fila = real(a[base + 1], 7, 0) + std::string(5, ' ');
      for (int j = 2; j <= 6; ++j) fila += real(a[base + j], 8);
      linea(f, fila);
    }
    f.escribe_linea();
  }
  vacias(f, 2);
  titulo(f, "DATOS TRAMOS ALIGERADOS");
  separador(f);
  linea(f, "Tramo  Cota Inicial  Cota final  Tipo Alig. Inicial  Tipo Alig. final");
  linea(f, "           [m]           [m]");
  separador(f);
  f.escribe_linea();
  for (int s = 1; s <= NumeroTramosAligerados; ++s) {
    const auto& t = TramosAligerados[s];
    linea(f, "  " + entero(s, 2) + real(t[1], 11) + real(t[2], 14) + real(t[3], 14, 0) +
                 real(t[4], 20, 0));
  }
  f.escribe_linea();
  fin_pagina(f);
}

// The bearings, then the diaphragm widths: the abutments' and, with more than one span, the
// piers'.
void datos_apoyos(TArchivoTexto& f) {
  titulo(f, "GEOMETRIA APOYOS");
  escribe_apoyos_dat(f);
  vacias(f, 2);
  titulo(f, "ANCHO RIOSTRAS");
  separador(f);
  const bool pilas = NumeroVanos > 1;
  if (pilas) {
    linea(f, "Ancho Riostra Estribos            Ancho Riostra Pilas");
    linea(f, "         [m]                               [m]");
  } else {
    linea(f, "Ancho Riostra Estribos");
    linea(f, "         [m]          ");
  }
  separador(f);
  f.escribe_linea();
  linea(f, real(AnchoRiostraEstribos, 12, 1) + (pilas ? real(AnchoRiostraPilas, 33, 1) : ""));
  fin_pagina(f);
}

// Strengths and moduli in MPa (held in kg/cm2), the partial factors as read; the cover in cm.
void datos_materiales(TArchivoTexto& f) {
  titulo(f, "CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION");
  separador(f);
  linea(f, " fck28_tab    fck28_pilas    fck28_cim       GammaC");
  linea(f, "   fyk             Es         GammaS");
  linea(f, "   fpk             Ep         GammaP");
  linea(f, "  [MPa]           [MPa]");
  separador(f);
  f.escribe_linea();
  linea(f, real(FckHormigon / 10.0, 10) + real(FckPilas / 10.0, 15) +
               real(FckCimentacion / 10.0, 11) + real(GammaHormigon, 15));
  linea(f, real(FykArmadura / 10.0, 10) + real(ModuloArmadura / 10.0, 15) +
               real(GammaArmadura, 11));
  linea(f, real(FpkPretensado / 10.0, 10) + real(ModuloPretensado / 10.0, 15) +
               real(GammaPretensado, 11));
  vacias(f, 2);
  linea(f, "Recubrimiento [cm]: " + real(Recubrimiento * 100.0, 3, 1));
  fin_pagina(f);
}

// The live loads (kN/m2 and kN from the model's t/m2 and t), per span its vehicles with their
// eccentricities and its dead loads, the temperatures, the wind (kN/m2 from kg/m2) and the
// settlement (cm, held in m).
void datos_cargas(TArchivoTexto& f, SalidaEstado* estado) {
  const TCargasCpa& c = CargasTablero;
  titulo(f, "CARGAS CONSIDERADAS");
  f.escribe_linea();
  separador(f);
  linea(f, "    sc       Carro        ");
  linea(f, "  [kN/m2]     [kN]");
  separador(f);
  f.escribe_linea();
  // A job without design vehicles lists a vehicle of no weight.
  const double carro = CarrosTipo.empty() ? 0.0 : peso_carro(CarrosTipo[0]);
  linea(f, real(c.sobrecarga_uniforme * 10.0, 8) + real(carro * 10.0, 10));
  vacias(f, 2);
  separador(f);
  linea(f, "Vano     nºcarros       ECi...  ");
  f.escribe_linea();
  linea(f, "                         [m]");
  f.escribe_linea();
  linea(f, "         cmr    cml1   exc1     cml2     exc2      cml3     exc3");
  linea(f, "       [kN/m2] [kN/m]   [m]    [kN/m]     [m]     [kN/m]    [m]");
  separador(f);
  f.escribe_linea();
  for (int s = 1; s <= NumeroVanos; ++s) {
    const int m = c.carros_vano[s];
    std::string fila = entero(s, 4) + entero(m, 6) + "  ";
    int izquierda = 0;
    int derecha = 0;
    for (int j = 1; j <= std::min(m, kMaxCarrosVano); ++j) {
      const double e = c.excentricidades[s][j];
      fila += real(e, 8);
      ++(e < 0.0 ? izquierda : derecha);
    }
    linea(f, fila);
    if (estado != nullptr) {
      estado->muestra_estado("Nº Carros izq. vano " + entero(s) + " = " + entero(izquierda));
      estado->muestra_estado("Nº Carros der.  vano " + entero(s) + " = " + entero(derecha));
    }
    procesa_mensajes_pendientes();
    linea(f, std::string(4, ' ') + real(c.carga_muerta_repartida[s] * 10.0, 8) +
                 real(c.carga_muerta_lineal_1[s] * 10.0, 8) +
                 real(c.excentricidad_lineal_1[s], 8) +
                 real(c.carga_muerta_lineal_2[s] * 10.0, 8) +
                 real(c.excentricidad_lineal_2[s], 8) +
                 real(c.carga_muerta_lineal_3[s] * 10.0, 11) +
                 real(c.excentricidad_lineal_3[s], 9));
  }
  vacias(f, 2);
  titulo(f, "Cargas Térmicas");
  separador(f);
  linea(f, "  Inc(t) unif            Grad(t)");
  linea(f, "  [grad cent]          [grad cent]");
  separador(f);
  linea(f, real(c.temperatura_hormigon, 10) + real(c.temperatura_acero, 20));
  vacias(f, 4);
  titulo(f, "Cargas de Viento");
  separador(f);
  linea(f, "  w s/ tablero  w s/pil l   w s/pil t   h peto 1      h peto 2 ");
  linea(f, "    [kN/m2]      [kN/m2]      [kN/m2]      [m]          [m]    ");
  separador(f);
  linea(f, real(c.viento_tablero / 100.0, 10) + real(c.viento_longitudinal_pila / 100.0, 13) +
               real(c.viento_transversal_pila / 100.0, 12) + real(c.altura_peto_1, 11) +
               real(c.altura_peto_2, 14));
  vacias(f, 2);
  linea(f, "Asiento Diferencial Considerado [cm]: " + real(DescensoApoyos * 100.0, 3, 1));
  f.escribe_linea("\f");
}

}  // namespace

void escribe_datos_generales_dat_zevu(SalidaEstado* estado) {
  muestra_tipo_carro(estado);
  TArchivoTexto f;
  const std::string nombre = BaseObra + ".DAT";
  crea_archivo_zir(f, nombre);
  escribe_o_descarta(coloca_nombre_listado_escritura(nombre), f, [&] {
    cabecera_listado(f);
    vacias(f, 2);
    datos_generales(f);
    datos_proceso_constructivo(f);
    datos_secciones_tipo(f);
    titulo(f, "DATOS SECCIONES TIPO PILAS:");
    escribe_secciones_tipo_pilas_dat(f);
    fin_pagina(f);
    titulo(f, "DATOS ARMADURAS SECCIONES TIPO PILAS:");
    escribe_armaduras_pilas_dat(f);
    fin_pagina(f);
    titulo(f, "DATOS PILAS:");
    escribe_pilas_dat(f, false);
    fin_pagina(f);
    datos_aligeramientos(f);
    escribe_cabecera_pretensado_alzado(f);
    escribe_familias_pretensado(f);
    fin_pagina(f);
    datos_apoyos(f);
    titulo(f, "GEOMETRIA APOYOS PROVISIONALES PARA SUSTITUCION DE NEOPRENOS");
    escribe_apoyos_provisionales_dat(f);
    f.escribe_linea();
    fin_pagina(f);
    titulo(f, "PARAMETROS DEL COMPORTAMIENTO DIFERIDO");
    escribe_comportamiento_diferido_dat(f);
    fin_pagina(f);
    datos_materiales(f);
    datos_cargas(f, estado);
    escribe_combinaciones_coe(estado);
    f.cierra();
  });
}
