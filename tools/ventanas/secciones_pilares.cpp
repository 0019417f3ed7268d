// The section-series commands of the column instability window: generation of column sections
// from a list and the reinforcement design walk along a numbered series of sections.

#include <cmath>
#include <optional>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "tools/series_pilares.hpp"
#include "tools/ventanas/ventana_inestabilidad.hpp"
#include "ui/servicios.hpp"

namespace tools {

void TInestabilidadF::GeneraSecsFORTE1Click() {
  TSeccion sec;
  ui::OpcionesArchivo o;
  o.nombre = "*.txt";
  o.filtro = "*.txt|*.txt";
  const std::optional<std::string> ruta = ui::servicios().dialogo_abrir(o);
  if (!ruta) return;
  genera_series_lista(*ruta, sec);
}

void TInestabilidadF::DimensionaForte1Click() {
  // Every number of the walk is read before a section is asked for; the results of an earlier
  // walk or study go first.
  limpia_resultados();
  DatosEvaluacionPilar datos;
  const DatosDiagrama diagrama = lee_datos_diagrama();
  datos.eps_y = diagrama.eps_y;
  datos.rho_cp = diagrama.rho_cp;
  datos.phi = diagrama.fluencia;
  datos.metodo = diagrama.metodo;
  const double r = diagrama.r;
  lee_esfuerzos(datos.Nd, datos.Md, datos.l0);
  datos.c = factor_distribucion_curvaturas(RadioGroup2->ItemIndex);

  TPilar pilar;
  if (!abre_seccion(pilar, "*.sec")) return;
  TSeccion& sec = *pilar.seccion;
  const std::string nombre = sec.nombre_archivo;
  int numero = 0;
  if (!numero_seccion_serie(nombre, numero)) return;
  Label2->Caption = "Nombre Seccion :" + nombre;
  ValueListEditor1->SetCell(0, 1, "ic");

  auto evalua = [&](PasoSerie& paso) {
    // The rows show this section's results or, when it is refused, none.
    for (int fila = 4; fila <= 7; ++fila) ValueListEditor3->SetCell(1, fila, "");
    Label2->Caption = "Nombre Seccion :" + paso.nombre;
    Label2->Repaint();
    sec.nombre_archivo = paso.nombre;
    pilar.CalculaRadiosGiro(0.0);
    Label3->Caption = "As [cm2] = " + formatea_fijo(sec.CalculaAreaArmadura(), 2);
    Label3->Repaint();
    const double h = pilar.Canto();
    comprueba_recubrimiento(r, h, paso.nombre);
    datos.d = h - r;
    datos.d_prima = r;
    pilar.Beta =
        (datos.d - datos.d_prima) * (datos.d - datos.d_prima) / (4.0 * pilar.is * pilar.is);
    muestra_propiedades(pilar, h, r);
    ValueListEditor1->Repaint();
    datos.Ac = pilar.Ac;
    datos.Ic = pilar.Ic;
    datos.ic = pilar.ic;
    datos.beta = pilar.Beta;
    evalua_seccion_pilar(datos, sec, paso);
    if (paso.sin_excentricidad.hay()) {
      // No total eccentricity, so no moment and no load factor: the row says why.
      ValueListEditor3->SetCell(1, 4, paso.sin_excentricidad.rotulo);
      ValueListEditor3->Repaint();
      return;
    }
    for (double v : {paso.etot, paso.gamma})
      exige_finito(v, "la excentricidad total de la sección " + paso.nombre,
                   "sus propiedades y los datos del estudio no dan un valor finito");
    ValueListEditor3->SetCell(1, 4, formatea_fijo(paso.etot, 3));
    ValueListEditor3->SetCell(1, 5,
                              formatea_fijo(momento_total(datos.Nd, datos.Md, paso.etot), 3));
    // A search that did not converge gives no load factor.
    ValueListEditor3->SetCell(1, 6,
                              paso.convergido ? formatea_fijo(paso.gamma, 3) : "sin convergencia");
    ValueListEditor3->SetCell(1, 7, paso.convergido ? "OK" : "¡No Converge!");
    ValueListEditor3->Refresh();
    ValueListEditor3->Repaint();
  };
  PasoSerie ultimo;
  if (!recorre_serie_secciones(sec.carpeta_seccion, nombre, evalua, ultimo)) return;
  // The walk ends on the section it shows: one without a total eccentricity says why.
  if (ultimo.sin_excentricidad.hay())
    muestra_mensaje(ultimo.sin_excentricidad.mensaje +
                    " El recorrido de la serie termina en esta sección sin haber hallado una que "
                    "resista.");
}

}  // namespace tools
