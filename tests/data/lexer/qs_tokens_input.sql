select a.x,	'C:\dir' -- Zürich
from t a where a.id = b.id(+);
