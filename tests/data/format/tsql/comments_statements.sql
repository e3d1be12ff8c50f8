exec /*1*/ ( /*2*/ 'a' /*3*/ + /*4*/ @b /*5*/ ) /*6*/
exec /*1*/ @rc /*2*/ = /*3*/ p /*4*/ @a /*5*/ = /*6*/ - /*7*/ 1 /*8*/ output /*9*/ , /*10*/ default /*11*/ with /*12*/ recompile /*13*/
set /*1*/ @c /*2*/ = /*3*/ cursor /*4*/ scroll /*5*/ for /*6*/ select 1 /*7*/
declare /*1*/ c /*2*/ scroll /*3*/ cursor /*4*/ for /*5*/ select 1 /*6*/
declare /*1*/ @a /*2*/ as /*3*/ int /*4*/ , /*5*/ @c /*6*/ cursor /*7*/
fetch /*1*/ next /*2*/ from /*3*/ global /*4*/ c /*5*/ into /*6*/ @a /*7*/ , /*8*/ @b /*9*/
open /*1*/ global /*2*/ c /*3*/
commit /*1*/ tran /*2*/ t /*3*/
begin /*1*/ tran /*2*/ t /*3*/
if /*1*/ update /*2*/ ( /*3*/ a /*4*/ ) /*5*/ or /*6*/ update(b) /*7*/
while /*1*/ @a = 1 /*2*/ begin /*3*/ break /*4*/ end /*5*/
use /*1*/ master /*2*/
print /*1*/ 1 /*2*/
return /*1*/
